#pragma once
#include <QIcon>
#include <QString>

// Every icon of the shell is drawn here, from a few shapes, so the ribbon
// needs no picture files: a coloured tile per grade with a glyph that says
// what the topic is about.
namespace RibbonIcons {

// The large-button icon of a catalog action.
QIcon forAction(const QString& category, const QString& caption);

// Icons of commands outside the catalog.
enum class Command { Settings, About, Exit, Clear, StoryPrevious, StoryNext, StoryViewAll, StoryView, Game };
QIcon forCommand(Command command);

}  // namespace RibbonIcons
