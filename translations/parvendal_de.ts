<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Activities</name>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growing Circle - Car Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball Falling - Dog Barking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projectile Launched - Pinwheel Turning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkers Knocking - Light Bulb On and Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soccer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball Hitting Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billiards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alligator Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit the Rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Face with Choices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Toss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Stage %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Repetition Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Speed Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Image Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Image Prompting ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Image Prompting OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Switch Image Prompting is ON, Move the slider bar to set the number of seconds before switch image prompting starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds before switch image prompting starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Prompt ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Prompt OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds before the audio prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If Audio Prompting is turned on, move the slider bar to the number of seconds that the program will wait before prompting to press the switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Music OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option controls whether the computer will play the recorded auditory narrations associated with the picture for each step in the task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Image Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right or Selector Switch Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Key Image ===&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulates Pressing the Enter Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left or Stepper Switch Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Bar Image ===&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emulates Pressing the Space Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Iterations ===&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Iterations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take one away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9,999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option sets the number of times the program will perform the segment in the activity before moving on to the next activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity Speed Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Default Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Showing Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option controls the animation speed.  The yellow box is only an approximation of the speed.  Click the show speed button and adjust with the &quot;Faster&quot; and &quot;Slower&quot; buttons.  Click the &quot;Reset Defailt Speed&quot; to have the computer calculate a good starting point.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormProgress</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;eacher:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sc&amp;hool:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M/d/yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;very date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One point a &amp;day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cha&amp;rt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate, inappropriate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step, Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a prompt, time to press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Activities played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as p&amp;icture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save s&amp;ummary as table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSegList</name>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are logged on as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetitions Per Activity: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 1 - Single Switch Cause &amp; Effect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Initiates Various Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 2 - Two Switches Operating Independently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt; - Growing Circle              &lt;Right Switch&gt; - Car Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Ball Falling                   &lt;Right Switch&gt; - Dog Barking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Projectile Launched    &lt; Right Switch&gt; - Pinwheel Turning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Checkers knocking     &lt;Right Switch&gt; - Light Bulb On and Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 3 - Two Switches with Interaction Between Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soccer:  &lt;Left Switch&gt;- Boy Kicks Ball from Left to Right   &lt;Right Switch&gt; : Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball Hitting Ball:  &lt;Left Switch&gt; Ball from Left to Right         &lt;Right Switch&gt; Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billiards: &lt;Left Switch&gt; Rolls Ball in Front of Cue                 &lt;Right Switch&gt; Hits Ball with Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowling: &lt;Left Switch&gt; Rolls Ball                                        &lt;Right Switch&gt; Sets up Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 4 - Go Get It by Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gator Game:  &lt;Left Switch&gt; Moves the Hammer          &lt;Right Switch&gt; Bops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit the Rocket:  &lt;Left Switch&gt; Moves Base                 &lt;Right Switch&gt; Shoots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinball:  &lt;Left Switch&gt; Moves Ball to Flipper                 &lt;Right Switch&gt; Activates Flipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 5 - Errorless Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade:                                   &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Launches a Projectile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a Face:                       &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored Buttons:                      &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a Face with Choices:  &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 6 - Purposeful Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the Table  :  &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds:                   &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizza:                       &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 7 - Purposeful Step Scanning Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Toss:  &lt;Left Switch&gt; Moves Ring       &lt;Right Switch&gt; Drops Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basketball:  &lt;Left Switch&gt; Moves Ball         &lt;Right Switch&gt; Bounces or Shoots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click for stage information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage 1 &amp; Stage 2 Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSplash</name>
    <message>
        <source>Parvendal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View data, delete, add student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parvendal teaches the use of two switches, step by step, in seven lessons of short games.
Made for the students and teachers of special education.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a student by clicking on the name in the list and the click &quot;Continue&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Students</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  Viewing student data, adding a student or deleting a student can be done by clicking on the &quot;View data, delete, add student&quot; button from the main menu.  Statistics are not gathered for an activity when &quot;Teacher&quot; is selected from the student list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a student by clicking on the name in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Student Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To view student data, select the student name from the student logon list and then click on one of the buttons to the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheet Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To remove a student, select the student name from the student logon list and then click the &quot;Remove Student&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the student&apos;s name here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and then click the &quot;Add a Student&quot; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Initial Animation Speed.  Please wait.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program will now calculate a default &quot;Animation Speed.&quot;  This is only performed once after installation.  This is the approximate speed at which the pictures will move from one spot to another.  This setting can be adjusted by clicking on &quot;Options&quot; from the main menu and then clicking on &quot;Speed Settings.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation speed being measured</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoalsPage</name>
    <message>
        <source>Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goals of the student&apos;s education plan. The progress window shows for each goal the sessions that meet it and the date from which it is met. The share without a prompt and the time to press come from the presses logged since the log began.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goals of the student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add a Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove the Goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the goal chosen in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goal chosen in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal &amp;for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal for the lesson or activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;least this many appropriate presses a minute:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least this many appropriate presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute, at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;most this share of inappropriate presses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At most this share of inappropriate presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate presses, percent at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least this share of presses &amp;without a prompt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least this share of presses without a prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses without a prompt, percent at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A median &amp;time to press of at most:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A median time to press of at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time to press, seconds at most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On this many &amp;sessions running:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions running that must meet the goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Parvendal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses Remaining</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>The screen resolution must be set to a minimum of 1024 x 768

To change the screen resolution:

1)  Right click on your desktop
2)  Select properties
3)  Select the &apos;Settings&apos; tab
4)  Change the screen resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program will now calculate an initial animation speed.
This is performed only once.

If you would like to customize the animation speeds for individual students, 
click on the &apos;Options&apos; button from the main menu and then click on the &apos;Speed Settings&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the user guide. It can be read in any web browser; it is the file

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the report. It can be read in any text editor; it is the file

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer could open the table. It can be opened in any spreadsheet program; it is the file

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The students&apos; files are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright 2026 The Parvendal developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software: the program under the GNU General Public License, version 3 or later; its pictures, sounds, music and guide under Creative Commons Attribution-ShareAlike 4.0. There is no warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid entry can be at most %1 characters long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A student by this name exists already, please enter a new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;teacher&apos; is the default student, &apos;teacher&apos; cannot be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A student must be highlighted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the student: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student &quot;%1&quot; could not be removed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is not gathered for the &apos;teacher&apos; logon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data was not collected yet for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data of %1 cannot be shown: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An entry is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid entry cannot start with a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid entry cannot end with a space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A valid entry can only contain letters, numbers, spaces, single quotes or underscores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The students&apos; files are kept in %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>The Animation Speed must be a number between 0 and 999999999</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t go any faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t go any slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Default Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating...  Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>M/d/yy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:mm AP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate presses (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a prompt (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to press (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressPdf</name>
    <message>
        <source>Made with %1 on %2; page %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1 session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1 appropriate presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most %1 % inappropriate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1 % without a prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a median time to press of at most %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing to reach yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, on %2 running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal met on %1 (%2 running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goal not met yet (%1 of %2 running)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One line of the press log could not be read and is left out; it is line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines of the press log could not be read and are left out; the first is line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses logged from %1 on: the share without a prompt and the time to press are shown from then; earlier sessions show their counts only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a prompt in the session logged: %1. Median time to press: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a prompt: %1 in the first of %2 sessions logged, %3 in the last. Median time to press: %4, then %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No presses of this activity in the period are in the press log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One row of the table could not be read and is left out; it is line %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of the table could not be read and are left out; the first is line %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some dates of the table are day-first and others month-first; each is read as it shows, and those that could be either are read month-first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates could be day-first or month-first; they are read month-first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of %1 could not be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records yet for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of %1 has 1 row, but it could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table of %1 has %2 rows, but none of them could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sessions %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (the period chosen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 in all, %5 and %6. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Step press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Step presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Select press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Select presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute: %1 (Step %2, Select %3 presses a minute). Inappropriate presses: %4 of all presses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute over the %1 sessions: %2 (Step %3, Select %4 presses a minute). Inappropriate presses over the %1 sessions: %5 of all presses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute: %1 over the first three sessions, %2 over the last three. Step presses a minute: %3, then %4; Select presses a minute: %5, then %6. Inappropriate presses: %7 of all presses over the first three sessions, %8 over the last three.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the numbers mean. Step is the left switch, Select the right one. A press is appropriate when it is the press the activity waits for at that moment: in Lesson 2 a press of a switch whose side is still playing; in Lesson 3 a press of the switch on the side where the object rests; in Lessons 4 to 7 a Step press while the pointer is not yet where it should be, or a Select press on the right place. Any other press is inappropriate: a switch whose side has closed, the side without the object, a Select press that misses, in some games a Step onto an item already used. Presses a minute are counted over the whole time of the sessions, from the start of each activity to its end. In stage 1 of Lesson 4 the switch that should not be pressed is switched off: its presses do nothing and are counted only as inappropriate, on top of the switches&apos; other presses; in stage 2 and in every other lesson an inappropriate press is one of its switch&apos;s presses. The inappropriate share is of all presses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute, first 3 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate presses a minute, last 3 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate %, first 3 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappropriate %, last 3 sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a prompt %, sessions logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Median time to press (s), sessions logged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 progress.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 summary.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step
presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select
presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappro-
priate
presses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate
a minute,
first 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate
a minute,
last 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappro-
priate,
first 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inappro-
priate,
last 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teacher: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SegmentSelection</name>
    <message>
        <source>Stage 1 &amp;&amp; Stage 2 Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 1 - Single Switch Cause &amp;&amp; Effect </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 2 - Two Switches Operating Independently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 3 - Two Switches with Interaction Between Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 4 - Go Get It by Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 5 - Errorless Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 6 - Purposeful Step Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 7 - Purposeful Step Scanning Games</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Initiates Various Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt; - Growing Circle              &lt;Right Switch&gt; - Car Moving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Ball Falling                   &lt;Right Switch&gt; - Dog Barking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Projectile Launched    &lt; Right Switch&gt; - Pinwheel Turning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Left Switch&gt;  - Checkers knocking     &lt;Right Switch&gt; - Light Bulb On and Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soccer:  &lt;Left Switch&gt;- Boy Kicks Ball from Left to Right   &lt;Right Switch&gt; : Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball Hitting Ball:  &lt;Left Switch&gt; Ball from Left to Right         &lt;Right Switch&gt; Right to Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Billiards: &lt;Left Switch&gt; Rolls Ball in Front of Cue                 &lt;Right Switch&gt; Hits Ball with Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bowling: &lt;Left Switch&gt; Rolls Ball                                        &lt;Right Switch&gt; Sets up Pins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gator Game:  &lt;Left Switch&gt; Moves the Hammer          &lt;Right Switch&gt; Bops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit the Rocket:  &lt;Left Switch&gt; Moves Base                 &lt;Right Switch&gt; Shoots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinball:  &lt;Left Switch&gt; Moves Ball to Flipper                 &lt;Right Switch&gt; Activates Flipper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arcade:                                   &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Launches a Projectile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a Face:                       &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colored Buttons:                      &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a Face with Choices:  &lt;Left Switch&gt; Steps    &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting the Table  :  &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds:                   &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pizza:                       &lt;Left Switch&gt; Steps        &lt;Right Switch&gt; Selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Toss:  &lt;Left Switch&gt; Moves Ring       &lt;Right Switch&gt; Drops Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basketball:  &lt;Left Switch&gt; Moves Ball         &lt;Right Switch&gt; Bounces or Shoots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson 4 is divided into 2 stages.  Each activity will behave differently depending on whether stage 1 or stage 2 is checked. The reason why this lesson is divided into 2 stages is as follows:

Students may possibly perceive the three activities in Lesson 4 as a two switch Cause &amp;&amp; Effect activity.   This is because sound and animation occur when either switch is pressed.  For example, in the pinball activity, the left switch moves the ball and the right switch activates the flipper.


Stage 1 disables activation of the switch that shouldn&apos;t be pressed.  In the pinball example, the flipper will not activate until the ball is over the flipper. Once the ball is over the flipper, the left switch is deactivated and the ball cannot be moved anymore until the right switch activates the flipper.


Stage 2 will allow either switch to be pressed regardless of whether it is appropriate or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make a selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music %1 could not be opened: the file is missing, or it is not a piece the program can play. Those activities went on without music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces of music %1 could not be opened: the file is missing, or it is not a piece the program can play. Those activities went on without music.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The computer was too busy to play %1 for a while. The activity went on in silence, and the music played again with the next activity.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The music %1 held the music up a second time and is left out until the program is started again. Its activities go on without music; the other pieces play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pieces of music %1 held the music up a second time and is left out until the program is started again. Its activities go on without music; the other pieces play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could&apos;t find file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening midi file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error playing midi file!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sprites</name>
    <message>
        <source>all pictureboxes are used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all pictureboxes are used up, cannot add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all %1 scan targets are used up, cannot add %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source> (%1 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The records are kept as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presses of %1 could not be added to the press log (%2).

Not added: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The records and the earlier presses are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One record for %1 was not saved as it should be (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records for %2 were not saved as they should be (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

In the report, not yet in the table (the table gets them with the next record): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Perhaps not saved (the files could not be read back): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Presses not added to the press log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The earlier records are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 is damaged and left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Students</name>
    <message>
        <source>line %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 is not a setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not in a goal&apos;s section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a lesson from 1 to 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>names no activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number of presses a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a percentage from 0 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number of seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number of sessions from 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a goal&apos;s setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goal that begins on line %1 is for no lesson or activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goal is left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goal that begins on line %1 sets nothing to reach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goals file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The goals file &quot;%1&quot; %2.

The progress window shows no goals. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2) %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default, %1, is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is not a whole number from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is neither &quot;%1&quot; nor &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is not a number of seconds from %1 to %2 in tenths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2) is not a profile setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; %2.

The program goes on with the lessons as designed. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is written afresh when this student&apos;s options are saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; has faults:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
- %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a regular file and is left alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is larger than %1, the most a %2 may be, and is not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 of &quot;%2&quot; could not be saved to &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 of &quot;%2&quot; could not be saved to &quot;%3&quot; (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>animation speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repetitions per activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>background music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left switch picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right switch picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch image prompting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch image prompt interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio prompt interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (speed not yet measured)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the speed in use, %1, is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the nearest allowed value, %1, is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds %1, outside %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be the name of a settings file. Default settings are used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file &quot;%1&quot; %2.

The program goes on with default values. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is missing or cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a student&apos;s file: a student cannot be added under its name (%2). It is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has an empty item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which names no input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds &quot;%1&quot;, which is not a number of milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 (%2) is not a switch setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gives %1 to both switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the defaults, %1 for Step and %2 for Select, are used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program goes on with the default switches (%1 for Step, %2 for Select, no acceptance or release time). %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The switch file &quot;%1&quot; %2.

%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SwitchPages</name>
    <message>
        <source>Switch Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what works each switch: any key, a mouse button pressed on the activity screen, or a button of a game controller or joystick. Press &quot;Add an Input&quot;, then press the student&apos;s switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Switch (left, moves on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs of the Step switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an input to Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then press the key, mouse button or controller button that is to work the Step switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the chosen input from Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input chosen in the list no longer works the Step switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Switch (right, chooses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inputs of the Select switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an input to Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then press the key, mouse button or controller button that is to work the Select switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the chosen input from Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The input chosen in the list no longer works the Select switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the Step switch now…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape or Cancel stops waiting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Bar and Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the student press the switches in the dark area: click it, or move to it with Tab, first. Each light shows what happens to a press: waiting while it is held, counted, or ignored as too short or too soon; the counts are what the activities would count. Tab, Shift+Tab, Escape and &quot;Stop checking&quot; leave the area.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch check area: press the switches here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step switch: up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No press yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted 0, ignored 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select switch: up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaves the check area, so that the keys work the page again. Escape does the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times for this student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance time: a press counts only when the switch stays down this long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance time in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time: after a release, a new press this soon is ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release time in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left mouse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right mouse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle mouse button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the %1 switch now…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key cannot be told apart from other keys. Press another input, or Escape to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Tab key moves from control to control in the teacher&apos;s windows. Use it as the %1 switch all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already works the %2 switch. Press another input for the %3 switch, or Escape to cancel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already works the %2 switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now works the %2 switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 switch needs an input. Add another one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer works the %2 switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The space bar works the Step switch and Enter the Select switch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last press: %1, ignored: shorter than the acceptance time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last press: %1, ignored: too soon after the last release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last press: %1, counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted %1, ignored %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pv::FormOptions</name>
    <message>
        <source>Red switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pv::FormProgress</name>
    <message>
        <source>Reading the table of %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed on the reports; kept for every student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary of every activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The teacher&apos;s name and school could not be saved in the data folder &quot;%1&quot;; they are used for this report only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; exists already. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the progress report as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved as &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the chart as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the summary as a table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated tables (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The summary could not be saved as &quot;%1&quot; (%2).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pv::PresentationPage</name>
    <message>
        <source>1 screen refresh a picture, the lessons&apos; own pace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 screen refreshes a picture (about %2 s on a usual screen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward pace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reward pace, 1 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each picture of a turning, flipping or falling animation stays this long, so that a student who needs time to look can follow it. Movements keep the student&apos;s animation speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black stage: the coloured halves and playing fields are drawn black; the pictures and the middle line stay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loudness (100 % is the usual level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech (prompts, praise, introductions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scanning: the pointer moves by itself, either switch chooses (without it, the Step switch moves the pointer and the Select switch chooses)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pointer moves on every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scanning: seconds between moves, 0.5 to 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning works in Lessons 5, 6 and 7 (activities 13 to 21). In activities 1 to 12 this setting has no effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, per cent of the usual loudness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pv::SwitchPages</name>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no press yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, held</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switch: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scanning is off for this student (see the Presentation page).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic scanning, every %1 seconds: a press of either switch takes the place lit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Taken: place %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place %1, lit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No press yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
