"""The frame every courseware lesson shares: a short explanation, a drawing the
pupil steps through with 上一步/下一步 (each step animates in), and a try-it with
feedback. A lesson supplies captions, draw(step, t) returning SVG markup for
step `step` at animation time t (0..1), and quiz() returning a question."""
from . import common

CSS = """
body{background:#f4fbff}
h1{color:#1f6f8b;text-align:center}
.intro{background:#fff;border-radius:12px;padding:.5em .9em;box-shadow:0 1px 4px #0001}
.stage{background:#fff;border:3px solid #9bc7e4;border-radius:16px;margin:.8em 0 .3em;padding:6px;text-align:center}
.stage svg{width:100%;max-height:62vh}
#caption{min-height:3.6em;font-size:1.05em;background:#fffbe6;border-radius:10px;padding:.4em .8em;margin:.4em 0}
.ctrl{display:flex;flex-wrap:wrap;align-items:center;justify-content:center;gap:.3em}
#count{color:#6a6a6a;min-width:7em;text-align:center}
.try{background:#fff;border:2px dashed #f0b429;border-radius:14px;padding:.5em .9em;margin:1em 0}
.try h2{color:#d35400;margin-top:.2em}
.try svg{display:block;margin:.3em auto;width:100%;max-width:420px;max-height:280px}
#ans{font:inherit;font-size:1.1em;width:7em;padding:.2em .4em;border:2px solid #9bc7e4;border-radius:10px;margin-right:.3em}
#choices button{background:#2f6f9f;box-shadow:0 2px 0 #1d4f73}
#fb{min-height:1.6em;font-weight:bold}
#fb.ok{color:#2d8a34}
#fb.no{color:#c0504d}
"""

ENGINE_JS = """
function lerp(a,b,t){return a+(b-a)*t;}
function R(x,y,w,h,fill,more){return '<rect x="'+x+'" y="'+y+'" width="'+w+'" height="'+h+'" fill="'+fill+'" '+(more||'stroke="#555"')+'/>';}
function C(cx,cy,r,fill,more){return '<circle cx="'+cx+'" cy="'+cy+'" r="'+r+'" fill="'+fill+'" '+(more||'')+'/>';}
function T(x,y,s,size,fill,more){return '<text x="'+x+'" y="'+y+'" font-size="'+(size||18)+'" fill="'+(fill||'#333')+'" text-anchor="middle" '+(more||'')+'>'+s+'</text>';}
function Ln(x1,y1,x2,y2,color,w,more){return '<line x1="'+x1+'" y1="'+y1+'" x2="'+x2+'" y2="'+y2+'" stroke="'+(color||'#333')+'" stroke-width="'+(w||2)+'" stroke-linecap="round" '+(more||'')+'/>';}
function Pg(pts,fill,more){return '<polygon points="'+pts.map(function(p){return p[0].toFixed(1)+','+p[1].toFixed(1);}).join(' ')+'" fill="'+fill+'" '+(more||'stroke="#555" stroke-width="2"')+'/>';}
function G(inner,x,y,rot,more){return '<g transform="translate('+x+' '+y+') rotate('+(rot||0)+')" '+(more||'')+'>'+inner+'</g>';}
function sector(cx,cy,r,a0,a1,fill,more){var x0=cx+r*Math.cos(a0),y0=cy+r*Math.sin(a0),x1=cx+r*Math.cos(a1),y1=cy+r*Math.sin(a1);
return '<path d="M'+cx+' '+cy+' L'+x0.toFixed(1)+' '+y0.toFixed(1)+' A'+r+' '+r+' 0 '+(a1-a0>Math.PI?1:0)+' 1 '+x1.toFixed(1)+' '+y1.toFixed(1)+' Z" fill="'+fill+'" '+(more||'stroke="#b5651d" stroke-width="2"')+'/>';}
function rnd(a,b){return a+Math.floor(Math.random()*(b-a+1));}
function norm(s){return String(s).replace(/[\\uff01-\\uff5e]/g,function(c){return String.fromCharCode(c.charCodeAt(0)-0xfee0);}).replace(/\\u3002/g,'.').replace(/\\s+/g,'');}
function ease(t){return t<.5?2*t*t:1-Math.pow(-2*t+2,2)/2;}
function lesson(c){
var stage=document.getElementById('stage'),cap=document.getElementById('caption'),cnt=document.getElementById('count');
var prev=document.getElementById('prev'),next=document.getElementById('next'),step=0,timer=0;
function show(i){step=i;cap.innerHTML=c.steps[i];cnt.textContent='第'+(i+1)+'步 / 共'+c.steps.length+'步';
prev.disabled=i===0;next.disabled=i===c.steps.length-1;cancelAnimationFrame(timer);var t0=performance.now();
function frame(now){var t=Math.min(1,Math.max(0,(now-t0)/(c.ms||900)));stage.innerHTML=c.draw(i,ease(t));if(t<1)timer=requestAnimationFrame(frame);}
frame(t0);}
prev.addEventListener('click',function(){if(step>0)show(step-1);});
next.addEventListener('click',function(){if(step<c.steps.length-1)show(step+1);});
document.getElementById('replay').addEventListener('click',function(){show(step);});
show(0);
var q=null,tries=0,qtext=document.getElementById('qtext'),qsvg=document.getElementById('qsvg'),ans=document.getElementById('ans');
var fb=document.getElementById('fb'),choices=document.getElementById('choices'),check=document.getElementById('check');
function judge(v){if(v===''){fb.className='';fb.textContent='先写上你的答案吧。';return;}
var ok=q.check?q.check(v):(q.answers||[q.answer]).some(function(a){return norm(a)===v;});tries++;
if(ok){fb.className='ok';fb.textContent='答对了，真棒！'+(q.why?' '+q.why:'');}
else if(tries<2){fb.className='no';fb.textContent='不对哦，再想想。'+(q.hint||'');}
else{fb.className='no';fb.textContent='正确答案是 '+q.answer+'。'+(q.why||'');}}
function newQ(){q=c.quiz();tries=0;qtext.innerHTML=q.html;fb.textContent='';fb.className='';ans.value='';
qsvg.innerHTML=q.draw||'';qsvg.hidden=!q.draw;if(q.box)qsvg.setAttribute('viewBox',q.box);
choices.innerHTML='';var typed=!q.choices;ans.hidden=!typed;check.hidden=!typed;
if(q.choices)q.choices.forEach(function(ch){var b=document.createElement('button');b.type='button';b.textContent=ch;
b.addEventListener('click',function(){judge(norm(ch));});choices.appendChild(b);});}
check.addEventListener('click',function(){judge(norm(ans.value));});
ans.addEventListener('keydown',function(e){if(e.key==='Enter')judge(norm(ans.value));});
document.getElementById('another').addEventListener('click',newQ);
newQ();}
"""


def lesson_page(title, intro, box, script, source):
    """The page: explanation, the stage with its step buttons, and the try-it."""
    body = """
<h1>%s</h1>
<div class="intro">%s</div>
<div class="stage"><svg id="stage" viewBox="%s" role="img" aria-label="%s的动画"></svg></div>
<p id="caption" aria-live="polite"></p>
<div class="ctrl">
<button id="prev" type="button">上一步</button><span id="count"></span><button id="next" type="button">下一步</button>
<button id="replay" type="button">再看一遍</button>
</div>
<section class="try" aria-label="试一试">
<h2>试一试</h2>
<p id="qtext"></p>
<svg id="qsvg" viewBox="%s" role="img" aria-label="题目的图" hidden></svg>
<div id="choices"></div>
<p><input id="ans" type="text" inputmode="decimal" autocomplete="off" aria-label="你的答案"><button id="check" type="button">检查</button><button id="another" type="button">换一题</button></p>
<p id="fb" aria-live="polite"></p>
</section>""" % (common.esc(title), common.markup(intro), box, common.esc(title), box)
    return common.page(title, body, source, CSS, ENGINE_JS + script)
