"""课件库: interactive HTML5 lessons in place of Flash movies. Each lesson is one
self-contained page (lesson.py gives the frame): an explanation, an animation
stepped with 上一步/下一步, and a try-it with feedback."""
from . import common
from .lesson import lesson_page
from .pictures import svg

SOURCE = "scripts/books/kejian.py"

# (grade chapter, file stem, title, explanation, stage viewBox, script)
LESSONS = []


def L(grade, stem, title, intro, box, script):
    LESSONS.append((grade, stem, title, intro, box, script))


L("一年级", "clock", "认识钟表", """
钟面上有12个大格、60个小格，还有长长的分针和短短的时针。跟着动画看一看，它们是怎样一起走的。
""", "0 0 420 300", """
function face(cx,cy,r,mins,hl){var s=C(cx,cy,r,'#fff','stroke="#2f6f9f" stroke-width="6"');
for(var i=0;i<60;i++){var a=i*Math.PI/30,o=r-6,n=r-(i%5?12:20);s+=Ln(cx+o*Math.sin(a),cy-o*Math.cos(a),cx+n*Math.sin(a),cy-n*Math.cos(a),'#555',i%5?1.5:3);}
for(var h=1;h<=12;h++){var b=h*Math.PI/6;s+=T(cx+(r-38)*Math.sin(b),cy-(r-38)*Math.cos(b)+8,h,r>100?24:18);}
var ma=(mins%60)*Math.PI/30,ha=((mins/60)%12)*Math.PI/6;
s+=Ln(cx,cy,cx+r*.5*Math.sin(ha),cy-r*.5*Math.cos(ha),'#c0504d',hl==='h'?13:9);
s+=Ln(cx,cy,cx+r*.8*Math.sin(ma),cy-r*.8*Math.cos(ma),'#2f6f9f',hl==='m'?8:5);
return s+C(cx,cy,7,'#333');}
function hm(mins){var h=Math.floor(mins/60)%12;if(h===0)h=12;var m=Math.floor(mins%60);return h+':'+(m<10?'0':'')+m;}
var spans=[[0,0],[0,60],[60,120],[120,420],[420,450],[450,495]],marks=['','m','h','','m',''];
lesson({steps:['这是钟面。钟面上有1到12共12个数，每两个数之间是1个大格，一圈一共60个小格。',
'长长细细的是<b>分针</b>。分针走1小格是1分，走一整圈是60分，也就是1时。',
'短短粗粗的是<b>时针</b>。分针走一圈，时针正好走1大格：1时＝60分。',
'分针指着12，时针指着7，就是<b>7时</b>，写作7:00。',
'分针走了半圈，指着6；时针走到7和8的中间。这是<b>7时半</b>，写作7:30。',
'分针从12走到3，走了15个小格，是15分；时针刚过8。现在是<b>8时15分</b>，写作8:15。'],
draw:function(i,t){var m=lerp(spans[i][0],spans[i][1],t);
return face(150,150,135,m,marks[i])+R(300,120,110,60,'#fffbe6','stroke="#f0b429" stroke-width="3" rx="10"')+T(355,162,hm(m),32,'#c0504d');},
quiz:function(){var h=rnd(1,12),m=rnd(0,11)*5;return {html:'钟面上是几时几分？（写成 7:30 这样）',box:'0 0 300 300',
draw:face(150,150,135,h*60+m,''),answer:h+':'+(m<10?'0':'')+m,
check:function(v){var x=v.replace(/点/,':').match(/^(\\d{1,2})(?::|时)(\\d{1,2}|半)?分?$/);if(!x)return false;
var mm=x[2]==='半'?30:Number(x[2]||0);return Number(x[1])===h&&mm===m;},hint:'先看时针走过了几，再看分针走了多少个小格。'};}});
""")

L("一年级", "maketen", "凑十法", """
算9＋4这样的进位加法，可以先凑成10，再加剩下的数。看看小圆点是怎样凑十的。
""", "0 0 420 230", """
function frame(){var s='';for(var r=0;r<2;r++)for(var k=0;k<10;k++)s+=R(60+k*30,30+r*36,30,36,'#fff','stroke="#bbb"');return s;}
function dot(x,y,c){return C(x,y,11,c);}
function pos(k,i,t){var start=[165+k*30,170];var split=k===0?[135,170]:[215+k*30,170];
var home=k===0?[345,48]:[75+(k-1)*30,84];
if(i===0)return start;if(i===1)return [lerp(start[0],split[0],t),start[1]];
if(i===2)return k===0?[lerp(split[0],home[0],t),lerp(split[1],home[1],t)]:split;
return k===0?home:[lerp(split[0],home[0],t),lerp(split[1],home[1],t)];}
lesson({steps:['算 9＋4。十格框里有9个红点，下面有4个蓝点。',
'9再添1个就满十了。所以把4分成<b>1</b>和<b>3</b>。',
'把1个蓝点放进十格框：9＋1＝10，十格框满了！',
'10再加上剩下的3：10＋3＝<b>13</b>。所以 9＋4＝13。'],
draw:function(i,t){var s=frame();for(var k=0;k<9;k++)s+=dot(75+k*30,48,'#c0504d');
for(var b=0;b<4;b++){var p=pos(b,i,t);s+=dot(p[0],p[1],'#2f6f9f');}
if(i===1)s+=T(135,215,'1',20,'#2f6f9f','opacity="'+t+'"')+T(275,215,'3',20,'#2f6f9f','opacity="'+t+'"');
if(i>=2)s+=T(210,150,'9＋1＝10',22,'#c0504d','opacity="'+(i===2?t:1)+'"');
if(i===3)s+=T(210,200,'10＋3＝13',26,'#2f6f9f','opacity="'+t+'"');return s;},
quiz:function(){var a=rnd(6,9),b=rnd(11-a,9),need=10-a;return {html:'用凑十法算：'+a+'＋'+b+'＝？',answer:String(a+b),
why:'把'+b+'分成'+need+'和'+(b-need)+'，'+a+'＋'+need+'＝10，10＋'+(b-need)+'＝'+(a+b)+'。',hint:a+'还差几个凑成10？'};}});
""")

L("二年级", "abacus", "数位与计数器", """
计数器上每一根杆是一个数位。从右边起是个位、十位、百位。珠子拨在哪一位，就表示几个“一”、几个“十”或几个“百”。
""", "0 0 420 270", """
var rods=[110,210,310],names=['百位','十位','个位'];
var states=[[0,0,0],[0,0,5],[0,3,5],[2,3,5],[2,3,10],[2,4,0]];
function bead(x,y,op){return '<ellipse cx="'+x+'" cy="'+y+'" rx="26" ry="10" fill="#f4a261" stroke="#b5651d" stroke-width="2" opacity="'+op+'"/>';}
function counter(st,old,t){var s=R(40,224,340,14,'#8d5524','stroke="none" rx="4"');
for(var r=0;r<3;r++){s+=Ln(rods[r],40,rods[r],226,'#777',5)+T(rods[r],262,names[r],18);
var n=st[r],o=old?old[r]:n;for(var k=0;k<Math.max(n,o);k++){var y=213-k*17;
if(k<n&&k<o)s+=bead(rods[r],y,1);else if(k<n)s+=bead(rods[r],lerp(30,y,t),1);else s+=bead(rods[r],y-30*t,1-t);}}return s;}
function value(st){return st[0]*100+st[1]*10+st[2];}
lesson({steps:['这是计数器。从右边起，第一位是<b>个位</b>，第二位是<b>十位</b>，第三位是<b>百位</b>。',
'在个位拨5颗珠子，表示5个一，就是5。',
'在十位拨3颗珠子，表示3个十，就是30。合起来是35。',
'在百位拨2颗珠子，表示2个百。合起来读作<b>二百三十五</b>，写作235。',
'在个位再拨5颗，个位上有10颗珠子了。',
'<b>满十进一</b>：把个位的10颗拨去，在十位上拨1颗。现在是240。'],
draw:function(i,t){var st=states[i];var s=counter(st,i?states[i-1]:null,t);
var shown=i===4?'2个百、3个十、10个一':String(value(st));return s+T(210,24,shown,22,'#c0504d');},
quiz:function(){var st=[rnd(1,9),rnd(0,9),rnd(0,9)];return {html:'计数器上表示的数是多少？',box:'0 0 420 270',
draw:counter(st,null,1),answer:String(value(st)),hint:'数一数每一位上有几颗珠子。'};}});
""")

L("二年级", "multiply", "乘法的意义", """
几个相同的数连加，可以用乘法来表示。看看盘子里的苹果，怎样从加法变成乘法。
""", "0 0 440 240", """
function plate(x,y,n,op){var s='<g opacity="'+op+'">'+'<ellipse cx="'+x+'" cy="'+(y+22)+'" rx="62" ry="20" fill="#e3f2fb" stroke="#2f6f9f" stroke-width="2"/>';
for(var k=0;k<n;k++)s+=C(x-36+(k%4)*24,y+12-Math.floor(k/4)*22,10,'#e63946','stroke="#9b1d20"');return s+'</g>';}
lesson({steps:['每盘有4个苹果。','一共有3盘，每盘都是4个。','一共有几个？可以用加法：4＋4＋4＝12。',
'3个4相加，还可以用乘法表示：<b>4×3＝12</b> 或 <b>3×4＝12</b>，读作“4乘3等于12”。'],
draw:function(i,t){var s='';for(var p=0;p<3;p++){var op=p===0?1:(i===0?0:(i===1?t:1));s+=plate(80+p*140,70-(i===1&&p>0?(1-t)*40:0),4,op);}
if(i>=2)s+=T(220,160,'4＋4＋4＝12',28,'#2f6f9f','opacity="'+(i===2?t:1)+'"');
if(i===3)s+=T(220,210,'4×3＝12',34,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var a=rnd(2,4),b=rnd(2,8);var s='';for(var p=0;p<a;p++)s+=plate(80+p*140,40,b,1);
return {html:'有'+a+'盘，每盘'+b+'个苹果。一共有几个？（列乘法算一算）',box:'0 0 '+(a*140+20)+' 90',draw:s,answer:String(a*b),
why:b+'×'+a+'＝'+(a*b)+'。',hint:'这是'+a+'个'+b+'相加。'};}});
""")

L("三年级", "fraction", "分数的初步认识", """
把一个东西<b>平均分</b>成几份，其中的一份或几份可以用分数表示。我们来分一个圆圆的饼。
""", "0 0 440 240", """
function cake(cx,cy,r,n,k,out,cut){if(n===1)return C(cx,cy,r,k?'#ffb347':'#ffe8c2','stroke="#b5651d" stroke-width="3"');var s='';var w=2*Math.PI/n;
for(var j=0;j<n;j++){var a0=j*w-Math.PI/2,a1=a0+w,mid=a0+w/2,d=j<k?out:0;
s+=sector(cx+d*Math.cos(mid),cy+d*Math.sin(mid),r,a0,a1,j<k?'#ffb347':'#ffe8c2',cut?'stroke="#b5651d" stroke-width="2"':'stroke="#ffe8c2" stroke-width="1"');}
return s+C(cx,cy,r,'none','stroke="#b5651d" stroke-width="3"');}
function frac(x,y,a,b,size){return T(x,y,a,size,'#c0504d')+Ln(x-size*.6,y+size*.3,x+size*.6,y+size*.3,'#333',3)+T(x,y+size*1.2,b,size,'#2f6f9f');}
lesson({steps:['这是一个圆形的饼。','把它<b>平均分</b>成4份，每一份都一样大。','取出其中的1份，它是这个饼的<b>四分之一</b>，写作 1/4。',
'取出3份，就是这个饼的<b>四分之三</b>，写作 3/4。','分数线下面的<b>分母</b>4，表示平均分成4份；上面的<b>分子</b>3，表示取了3份。'],
draw:function(i,t){var s;if(i===0)s=cake(140,120,95,1,0,0,false);
else if(i===1){s=cake(140,120,95,1,0,0,false);for(var j=0;j<4;j++){var a=j*Math.PI/2-Math.PI/2;s+=Ln(140,120,140+95*t*Math.cos(a),120+95*t*Math.sin(a),'#b5651d',3);}}
else s=cake(140,120,95,4,i===2?1:3,(i===4?1:t)*10,true);
if(i>=2)s+=frac(330,95,i===2?1:3,4,40);
if(i===4)s+=T(395,98,'分子',16,'#c0504d','opacity="'+t+'"')+T(395,146,'分母',16,'#2f6f9f','opacity="'+t+'"');return s;},
quiz:function(){var n=rnd(2,8),k=rnd(1,n-1);return {html:'涂色部分是这个圆的几分之几？（写成 3/4 这样）',box:'0 0 240 240',
draw:cake(120,120,100,n,k,0,true),answer:k+'/'+n,
check:function(v){var x=v.match(/^(\\d+)\\/(\\d+)$/)||v.match(/^(\\d+)分之(\\d+)$/);if(!x)return false;
var a=Number(x[1]),b=Number(x[2]);if(v.indexOf('分之')>0){var c=a;a=b;b=c;}return a===k&&b===n;},
hint:'先数一共平均分成了几份（分母），再数涂了几份（分子）。'};}});
""")

L("三年级", "areaunit", "面积单位", """
边长1厘米的正方形，面积是<b>1平方厘米</b>。用它去铺一个长方形，铺了几个，面积就是几平方厘米。
""", "0 0 440 260", """
var S=40,X=150,Y=60;
function tiles(a,b,n,t){var s='';for(var k=0;k<n;k++){var r=Math.floor(k/a),c=k%a,last=k>=n-a;
s+=R(X+c*S,Y+r*S+(last?-(1-t)*30:0),S,S,'#9bd3f0','stroke="#2f6f9f" stroke-width="2" opacity="'+(last?t:1)+'"');}return s;}
lesson({steps:['这是边长1厘米的正方形，它的面积是<b>1平方厘米</b>，写作1cm²。',
'这个长方形长4厘米、宽3厘米。它的面积是多少呢？用1平方厘米的小正方形去铺一铺。',
'第一行能摆4个。','摆第二行……','一共摆了3行，每行4个，3×4＝12个。',
'所以这个长方形的面积是<b>12平方厘米</b>。<b>长方形的面积＝长×宽</b>。'],
draw:function(i,t){if(i===0)return R(200,80,S,S,'#9bd3f0','stroke="#2f6f9f" stroke-width="2"')+T(220,70,'1厘米',15)+T(262,106,'1厘米',15)+T(220,170,'1平方厘米',22,'#c0504d','opacity="'+t+'"');
var s=R(X,Y,4*S,3*S,'#fff','stroke="#333" stroke-width="3"')+T(X+2*S,Y+3*S+28,'长4厘米',16)+T(X-40,Y+1.5*S+5,'宽3厘米',16);
if(i>=2){var n=i===2?4:i===3?8:12;s+=tiles(4,3,n,i===5?1:t);}
if(i>=4)for(var k=0;k<12;k++)s+=T(X+(k%4)*S+S/2,Y+Math.floor(k/4)*S+26,k+1,15,'#1d4f73');
if(i===5)s+=T(390,130,'4×3',20,'#c0504d')+T(390,160,'＝12',20,'#c0504d');return s;},
quiz:function(){var a=rnd(2,7),b=rnd(2,5),s='';var g=30;for(var r=0;r<b;r++)for(var c=0;c<a;c++)s+=R(10+c*g,10+r*g,g,g,'#9bd3f0','stroke="#2f6f9f"');
return {html:'每个小方格的面积是1平方厘米。这个长方形的面积是多少平方厘米？',box:'0 0 '+(a*g+20)+' '+(b*g+20),draw:s,answer:String(a*b),
why:'每行'+a+'个，有'+b+'行，'+a+'×'+b+'＝'+(a*b)+'。',hint:'看看每行几个，有几行。'};}});
""")

L("四年级", "protractor", "用量角器量角", """
量角的大小用量角器，单位是度（°）。记住三步：<b>点对点</b>、<b>线对线</b>、<b>看刻度</b>。
""", "0 0 440 260", """
var CX=220,CY=225,RR=180;
function pro(dy,hl){var s='<g transform="translate(0 '+dy+')">';
s+='<path d="M'+(CX-RR)+' '+CY+' A'+RR+' '+RR+' 0 0 1 '+(CX+RR)+' '+CY+' Z" fill="#cfe8f7" fill-opacity=".75" stroke="#2f6f9f" stroke-width="2"/>';
for(var d=0;d<=180;d+=5){var a=d*Math.PI/180,l=d%10?8:14;s+=Ln(CX+RR*Math.cos(a),CY-RR*Math.sin(a),CX+(RR-l)*Math.cos(a),CY-(RR-l)*Math.sin(a),'#2f6f9f',1);
if(d%10===0){s+=T(CX+(RR-24)*Math.cos(a),CY-(RR-24)*Math.sin(a)+4,d,11,'#1d4f73')+T(CX+(RR-42)*Math.cos(a),CY-(RR-42)*Math.sin(a)+4,180-d,10,'#c0504d');}}
s+=Ln(CX-RR,CY,CX+RR,CY,hl?'#e63946':'#2f6f9f',hl?4:2)+C(CX,CY,4,'#333');return s+'</g>';}
function angle(deg,col){var a=deg*Math.PI/180;return Ln(CX,CY,CX+RR+30,CY,col||'#333',4)+Ln(CX,CY,CX+(RR+30)*Math.cos(a),CY-(RR+30)*Math.sin(a),col||'#333',4)+C(CX,CY,6,'#333');}
lesson({steps:['要量这个角有多少度。角有一个顶点和两条边。',
'<b>点对点</b>：把量角器的中心对准角的顶点。',
'<b>线对线</b>：量角器的0°刻度线和角的一条边重合。',
'<b>看刻度</b>：这条边对着外圈的0°，就读外圈的数。另一条边对着<b>50°</b>。',
'这个角是50°，比90°小，是一个锐角。'],
draw:function(i,t){var s='';if(i>=1)s+=pro(i===1?-(1-t)*200:0,i===2);s+=angle(50);
if(i>=3){var a=50*Math.PI/180;s+=C(CX+(RR-24)*Math.cos(a),CY-(RR-24)*Math.sin(a)-2,13,'none','stroke="#e63946" stroke-width="3" opacity="'+(i===3?t:1)+'"');}
if(i===4)s+=T(CX+70,CY-20,'50°',30,'#e63946','opacity="'+t+'"');return s;},
quiz:function(){var d=rnd(1,17)*10;if(d===90)d=70;return {html:'读一读，这个角是多少度？',box:'0 0 440 260',draw:pro(0,false)+angle(d,'#e63946'),answer:String(d),
check:function(v){return Number(v.replace(/[°度]/g,''))===d;},hint:'角的一条边对着外圈的0°，就读外圈（蓝色）的数。'};}});
""")

L("四年级", "decimalpoint", "小数点移动", """
小数点向右移动，数就变大；向左移动，数就变小。移动一位，相差10倍。
""", "0 0 440 220", """
var digits=['3','2','5'],cols=[130,190,250],placesBefore=[1,2,3,0];
function chart(lead){var s='';
for(var k=0;k<digits.length;k++)s+=R(cols[k]-26,60,52,64,'#fff','stroke="#9bc7e4" stroke-width="2" rx="8"')+T(cols[k],108,digits[k],40);
s+=T(cols[0]-60,108,'0',40,'#999','opacity="'+lead+'"');return s;}
function num(p){var a=digits.join('');if(p===0)return '0.'+a;if(p>=a.length)return a;return a.slice(0,p)+'.'+a.slice(p);}
function px(p){return p===0?cols[0]-30:cols[p-1]+30;}
lesson({steps:['这是小数 <b>3.25</b>，小数点在3的后面。',
'小数点<b>向右移动一位</b>，得到32.5。32.5是3.25的<b>10倍</b>。',
'小数点再向右移动一位，得到325。325是3.25的<b>100倍</b>（小数点在末尾就不用写了）。',
'反过来，3.25的小数点<b>向左移动一位</b>，得到0.325，是3.25的<b>1/10</b>。前面要补一个0。'],
draw:function(i,t){var from=[1,1,2,1][i],to=placesBefore[i];
var p=lerp(px(from),px(to),t);var s=chart(i===3?t:0);s+=C(p,118,7,'#e63946','opacity="'+(i===2?1-t*.7:1)+'"');
s+=T(220,170,num(to),36,'#c0504d','opacity="'+t+'"');
if(i>0)s+=T(220,205,i===3?'缩小到原来的1/10':(i===1?'扩大到原来的10倍':'扩大到原来的100倍'),18,'#2f6f9f');return s;},
quiz:function(){var n=rnd(1,999),d=rnd(0,2),k=rnd(1,3),mul=Math.random()<.5;
function fmt(n,e){var s=String(n);if(e>=0)return s+'0'.repeat(e);while(s.length<=-e)s='0'+s;s=s.slice(0,s.length+e)+'.'+s.slice(s.length+e);return s.replace(/0+$/,'').replace(/\\.$/,'');}
var x=fmt(n,-d),y=fmt(n,mul?k-d:-d-k),f=Math.pow(10,k);
return {html:x+(mul?' × ':' ÷ ')+f+' ＝ ？',answer:y,check:function(v){return v.replace(/^0+(?=\\d)/,'')===y||Number(v)===Number(y);},
hint:(mul?'乘':'除以')+f+'，小数点向'+(mul?'右':'左')+'移动'+k+'位。'};}});
""")

L("四年级", "triangleangles", "三角形的内角和", """
三角形的三个角加起来是多少度？把三个角“撕”下来拼一拼就知道了。
""", "0 0 440 260", """
var A=[60,200],B=[380,200],Cc=[170,50],P=[220,215];
function ang(p,q){return Math.atan2(q[1]-p[1],q[0]-p[0]);}
var wedges=[[A,ang(A,Cc),ang(A,B),'#f4a261'],[B,ang(B,A),ang(B,Cc),'#2a9d8f'],[Cc,ang(Cc,B),ang(Cc,A),'#e76f51']];
function span(w){var d=w[2]-w[1];while(d<0)d+=2*Math.PI;return d;}
var order=[0,2,1],targets=[];(function(){var start=-Math.PI;for(var j=0;j<3;j++){var w=wedges[order[j]];targets[order[j]]=start;start+=span(w);}})();
function wedge(w,k,i,t){var r=44,d=span(w),pos=w[0],rot=0,inner=sector(0,0,r,w[1],w[1]+d,w[3],'stroke="#333" stroke-width="1.5"');
var g=[(A[0]+B[0]+Cc[0])/3,(A[1]+B[1]+Cc[1])/3],ox=pos[0]-g[0],oy=pos[1]-g[1],l=Math.sqrt(ox*ox+oy*oy),pull=[ox/l*18,oy/l*18];
if(i===0)return G(inner,pos[0],pos[1],0);
if(i===1)return G(inner,pos[0]+pull[0]*t,pos[1]+pull[1]*t,0);
var tt=i===2?t:1,rd=(targets[k]-w[1])*180/Math.PI;
return G(inner,lerp(pos[0]+pull[0],P[0],tt),lerp(pos[1]+pull[1],P[1],tt),rd*tt);}
lesson({ms:1200,steps:['任意画一个三角形，把它的三个角涂上不同的颜色。','把三个角“撕”下来……',
'把三个角的顶点放在同一点上，一个挨一个地拼起来。','正好拼成一个<b>平角</b>，平角是180°。所以<b>三角形的内角和是180°</b>。'],
draw:function(i,t){var s=Pg([A,B,Cc],i===0?'#fff':'#f7f7f7',i===0?'stroke="#333" stroke-width="3"':'stroke="#999" stroke-width="2" stroke-dasharray="6 4"');
for(var k=0;k<3;k++)s+=wedge(wedges[k],k,i,t);
if(i===3)s+=Ln(P[0]-120,P[1],P[0]+120,P[1],'#c0504d',3,'opacity="'+t+'"')+T(P[0],P[1]+32,'180°',24,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var a=rnd(20,100),b=rnd(20,150-a);return {html:'一个三角形的两个角分别是'+a+'°和'+b+'°，第三个角是多少度？',answer:String(180-a-b),
check:function(v){return Number(v.replace(/[°度]/g,''))===180-a-b;},why:'180°－'+a+'°－'+b+'°＝'+(180-a-b)+'°。',hint:'三个角加起来是180°。'};}});
""")

L("四年级", "average", "平均数", """
几个数不一样多时，可以“移多补少”，让它们变得同样多，这个同样多的数就是平均数。
""", "0 0 440 270", """
var U=20,base=230,names=['小红','小明','小刚'],xs=[90,220,350];
function stack(x,n,col){var s='';for(var k=0;k<n;k++)s+=R(x-30,base-(k+1)*U,60,U,col,'stroke="#fff" stroke-width="2"');return s;}
lesson({steps:['三位同学收集的瓶子：小红6个，小明9个，小刚3个。',
'<b>移多补少</b>：小明比6多3个，小刚比6少3个。把小明的3个移给小刚。',
'现在每人都是6个。6就是6、9、3这三个数的<b>平均数</b>。',
'也可以先求总数，再平均分：（6＋9＋3）÷3＝18÷3＝<b>6</b>。'],
draw:function(i,t){var s=Ln(30,base,410,base,'#333',2);var n=[6,9,3];
for(var k=0;k<3;k++)s+=T(xs[k],base+26,names[k],18);
if(i===0){for(k=0;k<3;k++)s+=stack(xs[k],n[k],'#8ecae6')+T(xs[k],base-n[k]*U-8,n[k],18);return s;}
s+=stack(xs[0],6,'#8ecae6')+stack(xs[1],6,'#8ecae6')+stack(xs[2],3,'#8ecae6');
var tt=i===1?t:1;for(var j=0;j<3;j++){var x=lerp(xs[1],xs[2],tt),y0=base-(7+j)*U,y1=base-(4+j)*U,arc=Math.sin(Math.PI*tt)*60;
s+=R(x-30,lerp(y0,y1,tt)-arc,60,U,'#ffb347','stroke="#fff" stroke-width="2"');}
if(i>=2)s+=Ln(40,base-6*U,400,base-6*U,'#c0504d',3,'stroke-dasharray="8 6" opacity="'+(i===2?t:1)+'"')+T(412,base-6*U+6,'6',20,'#c0504d');
if(i===3)s+=T(220,40,'（6＋9＋3）÷3＝6',24,'#2f6f9f','opacity="'+t+'"');return s;},
quiz:function(){var a,b,c,avg;do{a=rnd(2,12);b=rnd(2,12);avg=rnd(3,10);c=3*avg-a-b;}while(c<1||c>15);
return {html:'三个数 '+a+'、'+b+'、'+c+' 的平均数是多少？',answer:String(avg),why:'（'+a+'＋'+b+'＋'+c+'）÷3＝'+(a+b+c)+'÷3＝'+avg+'。',hint:'先求总数，再除以3。'};}});
""")

L("五年级", "parallelogram", "平行四边形的面积", """
平行四边形的面积怎样算？把它剪一剪、移一移，变成我们学过的长方形。
""", "0 0 440 240", """
var A=[60,190],B=[260,190],Cq=[320,70],D=[120,70],H=[120,190];
lesson({steps:['这个平行四边形的底是5厘米，高是3厘米。','沿着高剪开，剪下左边的一个三角形。','把三角形向右平移……',
'拼成了一个长方形！长方形的长就是平行四边形的<b>底</b>，宽就是平行四边形的<b>高</b>。',
'面积没有变：<b>平行四边形的面积＝底×高</b>，5×3＝15（平方厘米）。'],
draw:function(i,t){var s='',dx=i<2?0:(i===2?200*t:200);
s+=Pg([H,B,Cq,D],'#cfe8f7');s+=Pg([[A[0]+dx,A[1]],[H[0]+dx,H[1]],[D[0]+dx,D[1]]],i>=1?'#ffd8a8':'#cfe8f7',i>=1?'stroke="#d9822b" stroke-width="2"':'stroke="#cfe8f7"');
if(i===0)s+=Pg([A,B,Cq,D],'none');
s+=Ln(D[0],D[1],H[0],H[1],'#c0504d',3,'stroke-dasharray="'+(i===1?(120*t)+' 200':'7 5')+'"');
s+=T(i>=3?220:160,216,i>=3?'长＝底＝5厘米':'底 5厘米',16)+T(100,135,'高',16,'#c0504d')+T(100,155,'3厘米',14,'#c0504d');
if(i===4)s+=T(220,40,'5×3＝15（平方厘米）',24,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var a=rnd(3,12),h=rnd(2,9);var s=Pg([[20,110],[170,110],[210,20],[60,20]],'#cfe8f7')+Ln(60,20,60,110,'#c0504d',2,'stroke-dasharray="5 4"')+T(95,130,'底 '+a+'厘米',14)+T(64,70,'高 '+h+'厘米',13,'#c0504d','text-anchor="start"');
return {html:'这个平行四边形的面积是多少平方厘米？',box:'0 0 240 140',draw:s,answer:String(a*h),why:a+'×'+h+'＝'+(a*h)+'。',hint:'面积＝底×高。'};}});
""")

L("五年级", "cuboidnet", "长方体的展开图", """
长方体有6个面。沿着一些棱把它剪开、摊平，就得到它的<b>展开图</b>。
""", "0 0 440 300", """
var a=120,b=60,h=80,x=150,y=120,dx=40,dy=-30,ox=40,oy=40;
function q(p0,p1,p2,p3){return [p0,p1,p2,p3];}
var faces=[
['后',q([x+a+dx,y+dy],[x+dx,y+dy],[x+dx,y+h+dy],[x+a+dx,y+h+dy]),q([ox+2*b+a,oy+b],[ox+2*b+2*a,oy+b],[ox+2*b+2*a,oy+b+h],[ox+2*b+a,oy+b+h]),'#f4a261',1],
['下',q([x,y+h],[x+a,y+h],[x+a+dx,y+h+dy],[x+dx,y+h+dy]),q([ox+b,oy+b+h],[ox+b+a,oy+b+h],[ox+b+a,oy+2*b+h],[ox+b,oy+2*b+h]),'#90be6d',1],
['左',q([x+dx,y+dy],[x,y],[x,y+h],[x+dx,y+h+dy]),q([ox,oy+b],[ox+b,oy+b],[ox+b,oy+b+h],[ox,oy+b+h]),'#8e7dbe',1],
['前',q([x,y],[x+a,y],[x+a,y+h],[x,y+h]),q([ox+b,oy+b],[ox+b+a,oy+b],[ox+b+a,oy+b+h],[ox+b,oy+b+h]),'#f4a261',0],
['上',q([x+dx,y+dy],[x+a+dx,y+dy],[x+a,y],[x,y]),q([ox+b,oy],[ox+b+a,oy],[ox+b+a,oy+b],[ox+b,oy+b]),'#90be6d',0],
['右',q([x+a,y],[x+a+dx,y+dy],[x+a+dx,y+h+dy],[x+a,y+h]),q([ox+b+a,oy+b],[ox+2*b+a,oy+b],[ox+2*b+a,oy+b+h],[ox+b+a,oy+b+h]),'#8e7dbe',0]];
function mix(f,t){return f[1].map(function(p,k){return [lerp(p[0],f[2][k][0],t),lerp(p[1],f[2][k][1],t)];});}
function mid(pts){var sx=0,sy=0;pts.forEach(function(p){sx+=p[0];sy+=p[1];});return [sx/4,sy/4];}
lesson({ms:1400,steps:['这是一个长方体。我们能看见它的3个面：前面、上面和右面。',
'它还有3个面藏在后边：后面、下面和左面。<b>相对的面完全相同</b>（同一种颜色）。',
'沿着一些棱剪开，把6个面慢慢摊平……','这就是长方体的一种<b>展开图</b>。6个面都在一个平面上了，相对的面还是一样大。'],
draw:function(i,t){var s='',tt=i<2?0:(i===2?t:1);
faces.forEach(function(f){var hid=f[4],op=hid?(i===0?0:(i===1?t*.6:.6+.4*tt)):1;var pts=mix(f,tt);
s+=Pg(pts,f[3],'stroke="#333" stroke-width="2" fill-opacity="'+(hid&&tt===0?.45:.95)+'" opacity="'+op+'"'+(hid&&tt===0?' stroke-dasharray="6 4"':''));
if(op>0){var m=mid(pts);s+=T(m[0],m[1]+6,f[0],18,'#222','opacity="'+op+'"');}});return s;},
quiz:function(){var nets=[[[1,0],[0,1],[1,1],[2,1],[3,1],[1,2]],[[0,0],[0,1],[1,1],[2,1],[3,1],[3,2]],[[0,0],[1,0],[1,1],[2,1],[2,2],[3,2]],
[[0,0],[1,0],[2,0],[2,1],[3,1],[4,1]],[[0,0],[1,0],[0,1],[1,1],[2,1],[3,1]],[[0,1],[1,1],[2,1],[3,1],[4,1],[1,0]],[[0,0],[2,0],[0,1],[1,1],[2,1],[1,2]]];
var ok=[true,true,true,true,false,false,false],k=rnd(0,nets.length-1),g=36,s='';
nets[k].forEach(function(c){s+=R(10+c[0]*g,10+c[1]*g,g,g,'#ffd8a8','stroke="#d9822b" stroke-width="2"');});
return {html:'这6个相同的正方形，能折成一个正方体吗？',box:'0 0 200 130',draw:s,choices:['能','不能'],answer:ok[k]?'能':'不能',
why:ok[k]?'折起来每个面都不重叠。':'折起来会有两个面重叠在一起，另一边就空着了。'};}});
""")

L("六年级", "circlearea", "圆的面积", """
把圆平均分成许多小扇形，再一上一下拼起来，会拼成什么图形呢？
""", "0 0 440 260", """
var N=16,r=80,w=2*Math.PI/N,cx=120,cy=130,c=2*r*Math.sin(w/2),x0=80,yT=90;
function piece(k,t){var up=k>=N/2,mid=(k+.5)*w-Math.PI/2;
var from=[cx,cy],rot0=(mid+Math.PI/2)*180/Math.PI,j=up?k-N/2:k;
var to=up?[x0+c/2+j*c,yT+r]:[x0+j*c,yT],rot1=up?0:180;if(!up&&rot0<0)rot0+=360;
if(up&&rot0>180)rot0-=360;
var inner=sector(0,0,r,-Math.PI/2-w/2,-Math.PI/2+w/2,up?'#8ecae6':'#ffb347','stroke="#555" stroke-width="1"');
return G(inner,lerp(from[0],to[0],t),lerp(from[1],to[1],t),lerp(rot0,rot1,t));}
lesson({ms:1600,steps:['把一个圆平均分成16份，每一份是一个小扇形。',
'把这些小扇形一上一下地拼起来……',
'拼成的图形近似一个长方形。分的份数越多，就越像长方形。它的长是圆周长的一半（πr），宽是半径r。',
'长方形的面积＝长×宽，所以 <b>圆的面积 S＝πr×r＝πr²</b>。计算时π取3.14。'],
draw:function(i,t){var s='',tt=i===0?0:(i===1?t:1);for(var k=0;k<N;k++)s+=piece(k,tt);
if(i>=2){var op=i===2?t:1,L=x0+(N/2-.5)*c+c/2;s+=Ln(x0-c/2,yT+r+16,L+c/2,yT+r+16,'#c0504d',2,'opacity="'+op+'"')+T((x0+L)/2,yT+r+40,'长＝πr（周长的一半）',16,'#c0504d','opacity="'+op+'"');
s+=Ln(x0-c/2-14,yT,x0-c/2-14,yT+r,'#2f6f9f',2,'opacity="'+op+'"')+T(x0-c/2-28,yT+r/2+6,'r',18,'#2f6f9f','opacity="'+op+'"');}
if(i===3)s+=T(220,40,'S＝πr²',30,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var rr=rnd(1,10),d=Math.random()<.3;var area=Math.round(314*rr*rr)/100;
return {html:'一个圆的'+(d?'直径是'+(2*rr):'半径是'+rr)+'厘米，它的面积是多少平方厘米？（π取3.14）',answer:String(area),
check:function(v){return Math.abs(Number(v)-area)<1e-6;},why:'3.14×'+rr+'×'+rr+'＝'+area+'。',hint:d?'先求半径：半径＝直径÷2。':'S＝πr²，也就是3.14×半径×半径。'};}});
""")

L("六年级", "numberline", "数轴与负数", """
在数轴上，0的右边是正数，左边是负数。跟着小青蛙跳一跳吧。
""", "0 0 440 200", """
var X0=220,U=30,Y=140;
function axis(){var s=Ln(20,Y,425,Y,'#333',3)+Pg([[425,Y-7],[437,Y],[425,Y+7]],'#333','stroke="none"');
for(var v=-6;v<=6;v++){var x=X0+v*U;s+=Ln(x,Y-8,x,Y+8,'#333',2)+T(x,Y+30,v<0?'－'+(-v):v,16,v<0?'#2f6f9f':(v>0?'#c0504d':'#333'));}return s;}
function frog(x,y){return G(C(0,0,16,'#6ab04c','stroke="#2d6a2d" stroke-width="2"')+C(-7,-12,6,'#fff','stroke="#2d6a2d"')+C(7,-12,6,'#fff','stroke="#2d6a2d"')+C(-7,-12,2.5,'#222')+C(7,-12,2.5,'#222')+'<path d="M-7 4 Q0 10 7 4" stroke="#2d6a2d" stroke-width="2" fill="none"/>',x,y);}
function at(v){return X0+v*U;}
function jump(a,b,t){var x=lerp(at(a),at(b),t),h=Math.abs(b-a)*14*Math.sin(Math.PI*t);return frog(x,Y-18-h);}
lesson({ms:1300,steps:['这是一条<b>数轴</b>：0在中间，向右的数是正数，向左的数是负数。',
'小青蛙从0出发，向右跳3格，到了<b>＋3</b>（就是3）。','它再向左跳5格，跳过了0，到了<b>－2</b>。',
'数轴上，右边的数总比左边的数大：<b>－2＜0＜3</b>。负数都比0小。'],
draw:function(i,t){var s=axis();
if(i===0)s+=frog(at(0),Y-18)+T(330,40,'正数 →',18,'#c0504d','opacity="'+t+'"')+T(110,40,'← 负数',18,'#2f6f9f','opacity="'+t+'"');
if(i===1)s+=jump(0,3,t);if(i===2)s+=jump(3,-2,t);
if(i===3)s+=frog(at(-2),Y-18)+C(at(3),Y,6,'#c0504d')+C(at(0),Y,6,'#333')+T(220,50,'－2＜0＜3',28,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var p;do{p=rnd(-6,6);}while(p===0);return {html:'数轴上红点表示的数是几？',box:'0 0 440 200',draw:axis().replace(/<text[^>]*>[^<]*<\\/text>/g,function(m){return m.indexOf('>0<')>0?m:'';})+C(at(p),Y,9,'#e63946'),
answer:p<0?'－'+(-p):String(p),check:function(v){return Number(v.replace('+',''))===p;},hint:'从0开始数，向右是正数，向左是负数。'};}});
""")

L("一年级", "money", "认识人民币", """
人民币的单位有<b>元</b>、<b>角</b>、<b>分</b>。看看多少个1角能换1元。
""", "0 0 440 240", """
function coin(x,y,op){return '<g opacity="'+op+'">'+C(x,y,18,'#f6d365','stroke="#b8860b" stroke-width="2"')+T(x,y+6,'1角',14,'#7a5c00')+'</g>';}
function note(x,y,op,label,col){return '<g opacity="'+op+'">'+R(x-60,y-30,120,60,col||'#b7e4c7','stroke="#2d6a4f" stroke-width="2" rx="6"')+T(x,y+9,label||'1元',26,'#1b4332')+'</g>';}
function cx(k){return 40+k*40;}
lesson({steps:['人民币的单位有元、角、分。这是一枚<b>1角</b>的硬币。','1角、2角、3角……一共数出<b>10个1角</b>。',
'10个1角合起来，可以换<b>1元</b>：1元＝10角。','买一支5角的铅笔，付了1元，应该找回：1元－5角＝<b>5角</b>。'],
draw:function(i,t){var s='';
if(i===0)return coin(220,100,t)+T(220,170,'1角',22,'#b8860b','opacity="'+t+'"');
if(i===1){for(var k=0;k<10;k++){var op=Math.max(0,Math.min(1,t*10-k));s+=coin(cx(k),80,op)+T(cx(k),125,k+1,14,'#555','opacity="'+op+'"');}return s+T(220,180,'10个1角',24,'#b8860b','opacity="'+t+'"');}
if(i===2){for(var k2=0;k2<10;k2++)s+=coin(lerp(cx(k2),220,t),80,1-t);return s+note(220,80,t)+T(220,180,'1元＝10角',28,'#c0504d','opacity="'+t+'"');}
for(var k3=0;k3<5;k3++)s+=coin(150+k3*36,180,t);
return s+note(110,70,1)+T(220,78,'－',30)+note(330,70,1,'5角','#ffd8a8')+T(220,135,'找回5角',22,'#c0504d','opacity="'+t+'"');},
quiz:function(){var a=rnd(1,9),b=rnd(0,9),kind=rnd(0,1);
if(kind===0)return {html:a+'元'+(b?b+'角':'')+'＝（　）角',answer:String(10*a+b),why:a+'元是'+(10*a)+'角'+(b?'，再加'+b+'角':'')+'。',hint:'1元＝10角。'};
var j=rnd(11,99);return {html:j+'角＝（　）元（　）角？（写成 2元3角 这样）',answer:Math.floor(j/10)+'元'+(j%10)+'角',
check:function(v){var x=v.match(/^(\\d+)元(?:(\\d+)角)?$/);return !!x&&Number(x[1])===Math.floor(j/10)&&Number(x[2]||0)===j%10;},hint:'10角是1元。'};}});
""")

L("二年级", "symmetry", "轴对称图形", """
把一张纸对折，剪出半个图形，打开后两边完全一样。这样的图形叫轴对称图形。
""", "0 0 440 260", """
var half=[[220,30],[330,120],[295,120],[295,230],[220,230]];
function mirror(inner,sx){return '<g transform="translate(220 0) scale('+sx.toFixed(3)+' 1) translate(-220 0)">'+inner+'</g>';}
var small=[[R(20,30,70,46,'#cfe8f7','stroke="#2f6f9f" stroke-width="2"'),[55,20,55,86]],[Pg([[130,80],[190,80],[160,25]],'#ffd8a8'),[160,15,160,90]],
[C(250,52,30,'#d8f3dc','stroke="#2d6a4f" stroke-width="2"'),[250,12,250,92]],[Pg([[300,78],[400,78],[380,30],[320,30]],'#f6d6e8'),[350,20,350,88]]];
lesson({steps:['把一张纸对折，在上面画出半个小房子，折痕就在中间这条虚线上。','沿着线剪下来，再慢慢打开……',
'打开后，左右两边完全一样！对折后两边能完全重合的图形叫<b>轴对称图形</b>，折痕所在的直线叫<b>对称轴</b>。',
'长方形、等腰三角形、圆、等腰梯形都是轴对称图形。红线就是它们的对称轴。'],
draw:function(i,t){var s='';if(i===3){small.forEach(function(sh){s+=sh[0]+Ln(sh[1][0],sh[1][1],sh[1][2],sh[1][3],'#e63946',2,'stroke-dasharray="5 4" opacity="'+t+'"');});return '<g transform="translate(0 60)">'+s+'</g>';}
var shape=Pg(half,'#ffd8a8','stroke="#d9822b" stroke-width="2"');var sx=i===0?1:(i===1?1-2*t:-1);
s+=shape+mirror(Pg(half,'#ffe8c2','stroke="#d9822b" stroke-width="2"'),sx);
return s+Ln(220,15,220,245,i===2?'#e63946':'#777',i===2?3:2,'stroke-dasharray="7 5"');},
quiz:function(){var shapes=[[R(50,25,140,80,'#cfe8f7','stroke="#2f6f9f" stroke-width="2"'),'长方形',true],
[Pg([[50,110],[190,110],[120,20]],'#ffd8a8'),'等腰三角形',true],[Pg([[30,105],[160,105],[210,25],[80,25]],'#d8f3dc'),'平行四边形',false],
[Pg([[40,105],[200,105],[80,25]],'#f6d6e8'),'这个三角形',false],[Pg([[30,105],[210,105],[160,30],[80,30]],'#e3d5f5'),'等腰梯形',true],[C(120,65,45,'#fff3c4','stroke="#d9a400" stroke-width="2"'),'圆',true]];
var k=rnd(0,shapes.length-1),sh=shapes[k];return {html:sh[1]+'是轴对称图形吗？',box:'0 0 240 130',draw:sh[0],choices:['是','不是'],answer:sh[2]?'是':'不是',
why:sh[2]?'能找到一条直线，沿它对折后两边完全重合。':'找不到一条直线，能让它对折后两边完全重合。'};}});
""")

L("五年级", "trees", "植树问题", """
在一条路上种树，树的棵数和间隔数有什么关系？跟着动画种一种。
""", "0 0 440 220", """
var X0=40,PX=18,Y=160;
function tree(x,s){return '<g transform="translate('+x+' '+Y+') scale('+s.toFixed(3)+')">'+R(-4,-30,8,30,'#8d5524','stroke="none"')+C(0,-42,18,'#52b788','stroke="#2d6a4f" stroke-width="2"')+'</g>';}
function road(){var s=R(X0-10,Y,380,14,'#d9c7a3','stroke="none" rx="4"');for(var m=0;m<=20;m+=5)s+=Ln(X0+m*PX,Y+14,X0+m*PX,Y+22,'#555',2)+T(X0+m*PX,Y+40,m+'米',14);return s;}
lesson({steps:['一条小路长20米，每隔5米种一棵树，路的<b>两端都种</b>。一共要种几棵？',
'先算有几个间隔：20÷5＝<b>4</b>（个）。','在路的两端和每两个间隔的分界点种树……',
'数一数：一共<b>5</b>棵树，比间隔多1。两端都种时，<b>棵数＝间隔数＋1</b>。'],
draw:function(i,t){var s=road();
if(i>=1)for(var k=0;k<4;k++){var x1=X0+k*5*PX,x2=x1+5*PX,op=i===1?Math.max(0,Math.min(1,t*4-k)):1;
s+='<path d="M'+(x1+4)+' '+(Y-4)+' Q'+(x1+x2)/2+' '+(Y-34)+' '+(x2-4)+' '+(Y-4)+'" fill="none" stroke="#2f6f9f" stroke-width="2" opacity="'+op+'"/>'+T((x1+x2)/2,Y-38,k+1,16,'#2f6f9f','opacity="'+op+'"');}
if(i>=2)for(var j=0;j<5;j++){var g=i===2?Math.max(0.01,Math.min(1,t*5-j)):1;s+=tree(X0+j*5*PX,g);}
if(i===3)s+=T(220,40,'4＋1＝5（棵）',26,'#c0504d','opacity="'+t+'"');return s;},
quiz:function(){var gap=[2,3,4,5,10][rnd(0,4)],k=rnd(3,12),L=gap*k,kind=rnd(0,2);
var how=['两端都种','只种一端','两端都不种'][kind],n=[k+1,k,k-1][kind];
return {html:'一条'+L+'米长的路，每隔'+gap+'米种一棵树，'+how+'。一共要种几棵？',answer:String(n),
why:'间隔数是'+L+'÷'+gap+'＝'+k+'，'+how+'，棵数是'+n+'。',hint:'先求间隔数，再想想两端种不种。'};}});
""")

L("六年级", "percent", "百分数的意义", """
百分数表示一个数是另一个数的百分之几。把一个正方形平均分成100格来看一看。
""", "0 0 440 250", """
var G0=20,CS=21;
function grid(n){var s='';for(var k=0;k<100;k++){var r=Math.floor(k/10),c=k%10;s+=R(G0+c*CS,G0+r*CS,CS,CS,k<n?'#ffb347':'#fff','stroke="#9bc7e4"');}return s;}
lesson({steps:['把一个正方形平均分成<b>100</b>个小格。','涂出其中的35格，就是这个正方形的 35/100。',
'35/100 可以写成 <b>35%</b>，读作“百分之三十五”。“%”叫百分号。','全部涂满是100格，就是 <b>100%</b>，也就是整个正方形。'],
draw:function(i,t){var n=i===0?0:(i===1?Math.round(35*t):(i===2?35:Math.round(lerp(35,100,t))));
var s=grid(n)+T(350,70,n+'格',24,'#d9822b');
if(i>=1)s+=T(350,120,n+'/100',28,'#2f6f9f');if(i>=2)s+=T(350,170,'＝'+n+'%',32,'#c0504d','opacity="'+(i===2?t:1)+'"');return s;},
quiz:function(){var k=rnd(1,99);return {html:'涂色部分占整个正方形的百分之几？（写成 35% 这样）',box:'0 0 250 250',draw:grid(k),answer:k+'%',
check:function(v){var x=v.match(/^(\\d+)%$/)||v.match(/^百分之(\\d+)$/);return !!x&&Number(x[1])===k;},hint:'数一数涂了几格：一行是10格。'};}});
""")

GRADES = ["一年级", "二年级", "三年级", "四年级", "五年级", "六年级"]

HOME = """
这里的每一个课件都能动起来：先读一读说明，再点<b>下一步</b>一步一步看动画，看不明白就点<b>上一步</b>或<b>再看一遍</b>。最后在<b>试一试</b>里做一道题，写好答案点<b>检查</b>。
> 点下面课件的名字，或者在左边的目录里点它，就能打开。
"""


def build():
    book = common.Book("kejian")
    items = "".join("<li><b>%s</b>：%s</li>" % (g, "、".join(common.link(stem, t) for gg, stem, t, _, _, _ in LESSONS if gg == g))
                    for g in GRADES if any(gg == g for gg, *_ in LESSONS))
    screen = svg(300, 120, '<rect x="60" y="10" width="180" height="100" rx="14" fill="#cfe8f7" stroke="#2f6f9f" stroke-width="4"/>'
                 '<circle cx="150" cy="60" r="32" fill="#ff8c42"/><polygon points="140,44 140,76 168,60" fill="#fff"/>'
                 '<circle cx="30" cy="30" r="12" fill="#f9c74f"/><circle cx="272" cy="92" r="10" fill="#90be6d"/>',
                 "会动的课件")
    home = '<h1>课件库</h1>\n<div class="pic">%s</div>\n%s\n<h2>%d个课件</h2>\n<ul>%s</ul>' % (
        screen, common.markup(HOME), len(LESSONS), items)
    book.page("课件库", "index.html", common.page("课件库", home, SOURCE), home=True)
    for g in GRADES:
        lessons = [l for l in LESSONS if l[0] == g]
        if not lessons:
            continue
        book.chapter(g)
        for _, stem, title, intro, box, script in lessons:
            book.page(title, stem + ".html", lesson_page(title, intro, box, script, SOURCE), level=1)
    return book
