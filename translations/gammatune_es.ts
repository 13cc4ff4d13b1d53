<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>Display Gamma</source>
        <translation>Gamma de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Gamma</source>
        <translation>Ga&amp;mma</translation>
    </message>
    <message>
        <source>All three channels at once; moves the red, green and blue sliders with it</source>
        <translation>Los tres canales a la vez; mueve con él los controles del rojo, el verde y el azul</translation>
    </message>
    <message>
        <source>Gamma value</source>
        <translation>Valor de la gamma</translation>
    </message>
    <message>
        <source>Type a gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Escriba una gamma de 0,10 a 5,00 y pulse Intro</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>Red gamma</source>
        <translation>Gamma del rojo</translation>
    </message>
    <message>
        <source>The gamma of the red channel</source>
        <translation>La gamma del canal rojo</translation>
    </message>
    <message>
        <source>Red gamma value</source>
        <translation>Valor de la gamma del rojo</translation>
    </message>
    <message>
        <source>Type a red gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Escriba una gamma del rojo de 0,10 a 5,00 y pulse Intro</translation>
    </message>
    <message>
        <source>Gr&amp;een</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Green gamma</source>
        <translation>Gamma del verde</translation>
    </message>
    <message>
        <source>The gamma of the green channel</source>
        <translation>La gamma del canal verde</translation>
    </message>
    <message>
        <source>Green gamma value</source>
        <translation>Valor de la gamma del verde</translation>
    </message>
    <message>
        <source>Type a green gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Escriba una gamma del verde de 0,10 a 5,00 y pulse Intro</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>A&amp;zul</translation>
    </message>
    <message>
        <source>Blue gamma</source>
        <translation>Gamma del azul</translation>
    </message>
    <message>
        <source>The gamma of the blue channel</source>
        <translation>La gamma del canal azul</translation>
    </message>
    <message>
        <source>Blue gamma value</source>
        <translation>Valor de la gamma del azul</translation>
    </message>
    <message>
        <source>Type a blue gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Escriba una gamma del azul de 0,10 a 5,00 y pulse Intro</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>Res&amp;tablecer</translation>
    </message>
    <message>
        <source>Back to the neutral gamma 1.000 on all three channels (Ctrl+0)</source>
        <translation>Vuelve a la gamma neutra 1,000 en los tres canales (Ctrl+0)</translation>
    </message>
    <message>
        <source>Apply at &amp;login</source>
        <translation>Aplicar al &amp;iniciar sesión</translation>
    </message>
    <message>
        <source>Keep the red, green and blue gamma for your login: an autostart entry sets them each time you log in</source>
        <translation>Conservar la gamma del rojo, el verde y el azul para su inicio de sesión: una entrada de inicio automático la aplica cada vez que inicia sesión</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply at login</source>
        <translation>&amp;No aplicar al iniciar sesión</translation>
    </message>
    <message>
        <source>Remove the autostart entry, so your login no longer sets a gamma</source>
        <translation>Quitar la entrada de inicio automático, para que su inicio de sesión ya no aplique una gamma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>the name screen readers give the slider for all three channels</comment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Displa&amp;y:</source>
        <translation>&amp;Pantalla:</translation>
    </message>
    <message>
        <source>The monitor the sliders show and set, or all of them at once</source>
        <translation>El monitor que los controles muestran y ajustan, o todos a la vez</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Take back the last change of the gamma, a whole drag at once, back to the gamma at start</source>
        <translation>Deshacer el último cambio de la gamma, un arrastre entero de una vez, hasta la gamma del inicio</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Make the last change taken back again</source>
        <translation>Volver a hacer el último cambio deshecho</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into the X server&apos;s configuration, for every user</source>
        <translation>Escribir la gamma roja, verde y azul en la configuración del servidor X, para todos los usuarios</translation>
    </message>
    <message>
        <source>Det&amp;ails</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Show the whole text of the status line, or its first sentences alone again</source>
        <translation>Mostrar todo el texto de la línea de estado, o de nuevo solo sus primeras frases</translation>
    </message>
    <message>
        <source>Where Save writes, and whether it can</source>
        <comment>what screen readers say of the line beside Save</comment>
        <translation>Dónde escribe Guardar, y si puede</translation>
    </message>
</context>
<context>
    <name>RouteText</name>
    <message>
        <source>There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start.</source>
        <translation>No hay ningún archivo de configuración del servidor X, así que Guardar guarda el gamma de cada pantalla en una sección Monitor propia, que el servidor X lee de sus carpetas de fragmentos de configuración al arrancar.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into a new file, %2.</source>
        <translation>Guardar escribe el gamma de %1 en un archivo nuevo, %2.</translation>
    </message>
    <message>
        <source>Save adds a Monitor section &quot;%1&quot; for %2 to %3.</source>
        <translation>Guardar añade una sección Monitor «%1» para %2 a %3.</translation>
    </message>
    <message>
        <source>Save writes the gamma into the Monitor section &quot;%1&quot; of %2, which the X server reads at its start.</source>
        <translation>Guardar escribe el gamma en la sección Monitor «%1» de %2, que el servidor X lee al arrancar.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into its Monitor section &quot;%2&quot; of %3.</source>
        <translation>Guardar escribe el gamma de %1 en su sección Monitor «%2» de %3.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it also read %2, which a server started as the desktop starts it does not read: Save writes for such a start, so this server may not use the saved gamma.</source>
        <translation>El registro del servidor X en marcha, %1, dice que también leyó %2, que un servidor arrancado como lo arranca el escritorio no lee: Guardar escribe para ese arranque, así que puede que este servidor no use el gamma guardado.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, while a server started as the desktop starts it reads %3, where Save writes: this server may not use the saved gamma.</source>
        <translation>El registro del servidor X en marcha, %1, dice que leyó %2, mientras que un servidor arrancado como lo arranca el escritorio lee %3, donde escribe Guardar: puede que este servidor no use el gamma guardado.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, not %3, where Save writes: the saved gamma is used at the server&apos;s next start only once it reads %3, as &quot;%4&quot; in %5 shows.</source>
        <translation>El registro del servidor X en marcha, %1, dice que leyó %2, no %3, donde escribe Guardar: el gamma guardado solo se usará en el próximo arranque del servidor cuando este lea %3, como muestra «%4» en %5.</translation>
    </message>
</context>
<context>
    <name>SaveLine</name>
    <message>
        <source>Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in %1.</source>
        <translation>Guardar sigue desactivado, para que el 1,000 neutro que se muestra aquí nunca sustituya una gamma guardada en %1.</translation>
    </message>
    <message>
        <source>Save is off: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>Guardar está desactivado: %1 es un enlace simbólico, que al guardar se sustituiría por un archivo.</translation>
    </message>
    <message>
        <source>Save is off: %1 is not a regular file.</source>
        <translation>Guardar está desactivado: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>Save is off: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>Guardar está desactivado: %1 tiene más de un nombre (un enlace duro), y guardar los separaría: el otro nombre conservaría el archivo antiguo.</translation>
    </message>
    <message>
        <source>Save is off: %1 cannot be read (%2).</source>
        <translation>Guardar está desactivado: no se puede leer %1 (%2).</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a slider sets its gamma.</source>
        <translation>Guardar y Aplicar al iniciar sesión están desactivados para %1 hasta que un control ajuste su gamma.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a move brings its gamma within %2 to %3, which the X server and xgamma take.</source>
        <translation>Guardar y Aplicar al iniciar sesión están desactivados para %1 hasta que un movimiento lleve su gamma entre %2 y %3, lo que aceptan el servidor X y xgamma.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off while a monitor has a curve that no plain gamma is; a move gives every display the sliders&apos; gamma.</source>
        <translation>Guardar y Aplicar al iniciar sesión están desactivados mientras un monitor tenga una curva que no es una gamma simple; un movimiento da a cada pantalla la gamma de los controles.</translation>
    </message>
    <message>
        <source>Save is off until a move gives every display the sliders&apos; gamma.</source>
        <translation>Guardar está desactivado hasta que un movimiento dé a cada pantalla la gamma de los controles.</translation>
    </message>
    <message>
        <source>Save cannot keep the gamma here: %1.</source>
        <translation>Guardar no puede conservar la gamma aquí: %1.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration, after asking for an administrator&apos;s password.</source>
        <translation>Guardar conserva la gamma en la configuración del servidor X, tras pedir la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration.</source>
        <translation>Guardar conserva la gamma en la configuración del servidor X.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2, after asking for an administrator&apos;s password.</source>
        <translation>Guardar escribe la gamma de %1 en %2, tras pedir la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2.</source>
        <translation>Guardar escribe la gamma de %1 en %2.</translation>
    </message>
    <message>
        <source>Save writes %1, after asking for an administrator&apos;s password.</source>
        <translation>Guardar escribe %1, tras pedir la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Save writes %1.</source>
        <translation>Guardar escribe %1.</translation>
    </message>
    <message>
        <source>The sliders and Save are off: this display&apos;s gamma cannot be set.</source>
        <translation>Los controles y Guardar están desactivados: la gamma de esta pantalla no se puede ajustar.</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user (asks for an administrator&apos;s password)</source>
        <translation>Escribir la gamma roja, verde y azul en %1, para todos los usuarios (pide la contraseña de un administrador)</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user</source>
        <translation>Escribir la gamma roja, verde y azul en %1, para todos los usuarios</translation>
    </message>
    <message>
        <source>Save is off: it would write %1, which only root may change here, and without pkexec and the installed save helper it cannot ask for an administrator&apos;s password. To save, start the program with %2.</source>
        <translation>Guardar está desactivado: escribiría %1, que aquí solo root puede cambiar, y sin pkexec y el asistente de guardado instalado no puede pedir la contraseña de un administrador. Para guardar, inicie el programa con %2.</translation>
    </message>
</context>
<context>
    <name>SaveStepText</name>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>no se puede abrir el archivo de bloqueo %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>another save is still running; try again when it has finished</source>
        <translation>otro guardado sigue en curso; inténtelo de nuevo cuando haya terminado</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede quitar %1: %2</translation>
    </message>
    <message>
        <source>cannot give %1 the owner, mode and attributes of %2: %3</source>
        <translation>no se puede dar a %1 el propietario, el modo y los atributos de %2: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>no se puede copiar %1 en %2: %3</translation>
    </message>
    <message>
        <source>cannot link %1 to %2: %3</source>
        <translation>no se puede enlazar %1 como %2: %3</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>no se puede mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>no se puede sincronizar la carpeta %1: %2</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was being saved; try again</source>
        <translation>otro programa siguió cambiando el archivo mientras se guardaba; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>the save was stopped before it replaced %1, which is as it was</source>
        <translation>el guardado se detuvo antes de reemplazar %1, que sigue como estaba</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>The X server takes this section when it runs for seat0, the seat display managers start it for; the file has sections for other seats too.</source>
        <translation>El servidor X toma esta sección cuando se ejecuta para seat0, el puesto para el que lo inician los gestores de pantalla; el archivo también tiene secciones para otros puestos.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1.</source>
        <comment>the argument says why</comment>
        <translation>No se guardó nada: %1.</translation>
    </message>
    <message>
        <source>Keep the configuration in %1 as a plain file and link %2 to it instead, as &quot;%3&quot; in %4 shows.</source>
        <translation>Mantenga la configuración en %1 como archivo normal y, en su lugar, haga de %2 un enlace a ella, como muestra «%3» en %4.</translation>
    </message>
    <message>
        <source>Make the other name a symbolic link to it instead, as ln -sf %1 %2 does.</source>
        <translation>Haga del otro nombre, en su lugar, un enlace simbólico a él, como hace ln -sf %1 %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 es un enlace simbólico</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>No se guardó nada: %1 es un enlace simbólico, que al guardar se sustituiría por un archivo.</translation>
    </message>
    <message>
        <source>Put the file itself in %1 instead of the link, then save again.</source>
        <translation>Ponga el propio archivo en %1 en lugar del enlace y guarde de nuevo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not a regular file.</source>
        <translation>No se guardó nada: %1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 has more than one name (a hard link)</source>
        <translation>%1 tiene más de un nombre (un enlace duro)</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>No se guardó nada: %1 tiene más de un nombre (un enlace duro), y guardar los separaría: el otro nombre conservaría el archivo antiguo.</translation>
    </message>
    <message>
        <source>Keep %1 under that one name, then save again.</source>
        <translation>Conserve %1 con ese único nombre y guarde de nuevo.</translation>
    </message>
    <message>
        <source>from line %1 on, %2 has a shape that the save cannot write safely</source>
        <translation>a partir de la línea %1, %2 tiene una forma que el guardado no puede escribir con seguridad</translation>
    </message>
    <message>
        <source>Nothing was saved: from line %1 on, %2 has a shape that the save cannot write safely: with the new Gamma line, the X server would read more of the file otherwise than before. Look there for a zero byte or for lines that end in a carriage return alone, mend them, then save again.</source>
        <translation>No se guardó nada: desde la línea %1, %2 tiene una forma que el guardado no puede escribir con seguridad: con la nueva línea Gamma, el servidor X leería más partes del archivo de otra manera que antes. Busque ahí un byte nulo o líneas que terminen solo en un retorno de carro, corríjalas y vuelva a guardar.</translation>
    </message>
    <message>
        <source>The X server reads %1, which is not this file: see &quot;%2&quot; in %3.</source>
        <translation>El servidor X lee %1, que no es este archivo: vea «%2» en %3.</translation>
    </message>
    <message>
        <source>Nothing needed saving for %1: the X server gives it its default gamma at its next start already.</source>
        <translation>No había nada que guardar para %1: el servidor X ya le da su gamma predeterminada en su próximo inicio.</translation>
    </message>
    <message>
        <source>Saved the default gamma for %1: %2 no longer gives it one.</source>
        <translation>Se guardó la gamma predeterminada para %1: %2 ya no le da ninguna.</translation>
    </message>
    <message>
        <source>Saved %1 to %2, but the save did not finish.</source>
        <translation>Se guardó %1 en %2, pero el guardado no terminó.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to %3.</source>
        <translation>Se guardó %1 para %2 en %3.</translation>
    </message>
    <message>
        <source>Saved %1 to %2.</source>
        <translation>Se guardó %1 en %2.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3, but the save did not finish: %4; the previous file is still %5.</source>
        <translation>Se guardó %1 en la sección Monitor «%2» de %3, pero el guardado no terminó: %4; el archivo anterior sigue siendo %5.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3; the previous file is now %4.</source>
        <translation>Se guardó %1 en la sección Monitor «%2» de %3; el archivo anterior es ahora %4.</translation>
    </message>
    <message>
        <source>The new configuration is in place, but the save did not finish: %1.</source>
        <translation>La nueva configuración está en su sitio, pero el guardado no terminó: %1.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to the new file %3, in a Monitor section &quot;%4&quot; of its own. The X server gives it to %2 when that output is on at the server&apos;s start.</source>
        <translation>Se guardó %1 para %2 en el archivo nuevo %3, en una sección Monitor «%4» propia. El servidor X se lo da a %2 cuando esa salida está encendida al arrancar el servidor.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, which held nothing else and is now %4: the X server gives %2 its default gamma at its next start.</source>
        <translation>Se quitó la sección Monitor «%1» para %2 de %3, que no contenía nada más y ahora es %4: el servidor X da a %2 su gamma predeterminado en su próximo arranque.</translation>
    </message>
    <message>
        <source>The Monitor section &quot;%1&quot; that %2 takes gives it no gamma, so the X server gives %2 its default gamma at its next start already: nothing needed saving.</source>
        <translation>La sección Monitor «%1» que toma %2 no le da ningún gamma, así que el servidor X ya da a %2 su gamma predeterminado en su próximo arranque: no había nada que guardar.</translation>
    </message>
    <message>
        <source>%1 has no Monitor section of its own, so the X server gives it its default gamma at its next start already: nothing needed saving.</source>
        <translation>%1 no tiene una sección Monitor propia, así que el servidor X ya le da su gamma predeterminado en su próximo arranque: no había nada que guardar.</translation>
    </message>
    <message>
        <source>Took the Gamma line of the Monitor section &quot;%1&quot; for %2 out of %3, which keeps the rest of the section, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>Se quitó la línea Gamma de la sección Monitor «%1» para %2 de %3, que conserva el resto de la sección, así que el servidor X da a %2 su gamma predeterminado en su próximo arranque; el archivo anterior es ahora %4.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>Se quitó la sección Monitor «%1» para %2 de %3, así que el servidor X da a %2 su gamma predeterminado en su próximo arranque; el archivo anterior es ahora %4.</translation>
    </message>
    <message>
        <source>The X server gives it to %1 when that output is on at the server&apos;s start.</source>
        <translation>El servidor X se lo da a %1 cuando esa salida está encendida al arrancar el servidor.</translation>
    </message>
    <message>
        <source>The section is new, added at the end of the file for %1.</source>
        <translation>La sección es nueva, añadida al final del archivo para %1.</translation>
    </message>
    <message>
        <source>%1 has no Screen section</source>
        <translation>%1 no tiene sección Screen</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has no Screen section, so the X server uses its default monitor and would ignore a Gamma line. Add a Screen section whose Monitor entry names your Monitor section, then save again.</source>
        <translation>No se guardó nada: %1 no tiene sección Screen, así que el servidor X usa su monitor predeterminado y no tendría en cuenta una línea Gamma. Añada una sección Screen cuya entrada Monitor nombre su sección Monitor y vuelva a guardar.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 has no Monitor entry</source>
        <translation>la sección Screen «%1» de %2 no tiene entrada Monitor</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 has no Monitor entry, so the X server uses its default monitor and would ignore a Gamma line. Add a Monitor &quot;…&quot; entry that names your Monitor section to it, then save again.</source>
        <translation>No se guardó nada: la sección Screen «%1» de %2 no tiene entrada Monitor, así que el servidor X usa su monitor predeterminado y no tendría en cuenta una línea Gamma. Añádale una entrada Monitor &quot;…&quot; que nombre su sección Monitor y vuelva a guardar.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, which no Monitor section is</source>
        <translation>la sección Screen «%1» de %2 nombra el monitor «%3», que ninguna sección Monitor describe</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, but no Monitor section has that Identifier, so the X server uses its default monitor and would ignore a Gamma line. Give your Monitor section the Identifier &quot;%3&quot;, or name it in the Monitor entry, then save again.</source>
        <translation>No se guardó nada: la sección Screen «%1» de %2 nombra el monitor «%3», pero ninguna sección Monitor tiene ese Identifier, así que el servidor X usa su monitor predeterminado y no tendría en cuenta una línea Gamma. Dé a su sección Monitor el Identifier «%3», o nómbrela en la entrada Monitor, y vuelva a guardar.</translation>
    </message>
    <message>
        <source>the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, which is not there</source>
        <translation>la opción DefaultServerLayout de %1 nombra la disposición «%2», que no existe</translation>
    </message>
    <message>
        <source>Nothing was saved: the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, but no ServerLayout section the X server looks at has that Identifier, so the X server would not start with this file. Correct the option, then save again.</source>
        <translation>No se guardó nada: la opción DefaultServerLayout de %1 nombra la disposición «%2», pero ninguna sección ServerLayout que el servidor X consulta tiene ese Identifier, así que el servidor X no arrancaría con este archivo. Corrija la opción y vuelva a guardar.</translation>
    </message>
    <message>
        <source>the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, which is not there</source>
        <translation>la sección ServerLayout «%1» de %2 nombra la pantalla «%3», que no existe</translation>
    </message>
    <message>
        <source>Nothing was saved: the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, but no Screen section has that Identifier, so the X server would not start with this file. Correct its Screen entry, then save again.</source>
        <translation>No se guardó nada: la sección ServerLayout «%1» de %2 nombra la pantalla «%3», pero ninguna sección Screen tiene ese Identifier, así que el servidor X no arrancaría con este archivo. Corrija su entrada Screen y vuelva a guardar.</translation>
    </message>
    <message>
        <source>There was some problem with %1: %2.</source>
        <translation>Hubo algún problema con %1: %2.</translation>
    </message>
    <message>
        <source>Installed from its package, gammatune saves with an administrator&apos;s password instead.</source>
        <translation>Instalado desde su paquete, gammatune guarda en su lugar con la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is in %2, which belongs to a package</source>
        <translation>la sección Monitor «%1» está en %2, que pertenece a un paquete</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that gives the screen its gamma is in %2, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%3&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>No se guardó nada: la sección Monitor «%1» que da su gamma a la pantalla está en %2, que pertenece a un paquete, y el servidor X toma la sección de un paquete antes que cualquier otra de ese nombre. Añada usted mismo la línea «%3» a esa sección; una actualización del paquete puede deshacerlo.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that %2 takes is in %3, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%4&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>No se guardó nada: la sección Monitor «%1» que toma %2 está en %3, que pertenece a un paquete, y el servidor X toma la sección de un paquete antes que cualquier otra de ese nombre. Añada usted mismo la línea «%4» a esa sección; una actualización del paquete puede deshacerlo.</translation>
    </message>
    <message>
        <source>To keep the gamma, add the line &quot;%1&quot; to the Monitor section &quot;%2&quot; of %3 yourself; an update of the package may undo it.</source>
        <translation>Para conservar la gamma, añada usted mismo la línea «%1» a la sección Monitor «%2» de %3; una actualización del paquete puede deshacerlo.</translation>
    </message>
    <message>
        <source>%1 and %2 take the same Monitor section &quot;%3&quot;</source>
        <translation>%1 y %2 toman la misma sección Monitor «%3»</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 and %2 take the same Monitor section &quot;%3&quot; in %4, which cannot keep two different gammas. Give each of them a Monitor section of its own, then save again.</source>
        <translation>No se guardó nada: %1 y %2 toman la misma sección Monitor «%3» en %4, que no puede guardar dos gammas distintos. Dé a cada una una sección Monitor propia y guarde de nuevo.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the screen&apos;s</source>
        <translation>la sección Monitor «%1» de %2 es también la de la pantalla</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one the Screen section names, so a Gamma line there would apply to every display, and to %1 twice. Save the gamma under All displays instead, or give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>No se guardó nada para %1: su sección Monitor «%2» en %3 es también la que nombra la sección Screen, así que una línea Gamma allí valdría para todas las pantallas, y dos veces para %1. Guarde el gamma en Todas las pantallas, o dé a %1 una sección Monitor propia, nombrada en la sección Device con Option «Monitor-%1», y guarde de nuevo.</translation>
    </message>
    <message>
        <source>which Monitor section %1 takes depends on the X server&apos;s driver</source>
        <translation>qué sección Monitor toma %1 depende del controlador del servidor X</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the Device section&apos;s Option &quot;Monitor-%1&quot; names the Monitor section &quot;%2&quot;, and the Screen section&apos;s names &quot;%3&quot;; which of the two the X server takes depends on its driver. Keep one of the two options, then save again.</source>
        <translation>No se guardó nada para %1: la Option «Monitor-%1» de la sección Device nombra la sección Monitor «%2», y la de la sección Screen, «%3»; cuál de las dos toma el servidor X depende de su controlador. Conserve una de las dos opciones y guarde de nuevo.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the one %3 takes</source>
        <translation>la sección Monitor «%1» de %2 es también la que toma %3</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one %4 takes, so a Gamma line there would change %4 too. Give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>No se guardó nada para %1: su sección Monitor «%2» en %3 es también la que toma %4, así que una línea Gamma allí cambiaría también %4. Dé a %1 una sección Monitor propia, nombrada en la sección Device con Option «Monitor-%1», y guarde de nuevo.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; would give %2 the gamma twice</source>
        <translation>la sección Monitor «%1» daría la gamma dos veces a %2</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also %3&apos;s own, so the X server would apply the gamma twice on %3, which would then not show what was saved. Let the Screen section&apos;s Monitor entry name another Monitor section, then save again.</source>
        <translation>No se guardó nada: la sección Monitor «%1» en %2 da a la pantalla su gamma y es también la propia de %3, así que el servidor X aplicaría la gamma dos veces a %3, que entonces no mostraría lo guardado. Haga que la entrada Monitor de la sección Screen nombre otra sección Monitor y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Option &quot;Monitor-%1&quot; in %2 has no value</source>
        <translation>la opción «Monitor-%1» de %2 no tiene valor</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: Option &quot;Monitor-%1&quot; in %2 has no value, so the X server gives %1 no Monitor section at all. Give the option the name of a Monitor section, or remove it, then save again.</source>
        <translation>No se guardó nada para %1: Option «Monitor-%1» en %2 no tiene valor, así que el servidor X no da a %1 ninguna sección Monitor. Dé a la opción el nombre de una sección Monitor, o quítela, y guarde de nuevo.</translation>
    </message>
    <message>
        <source>the X server reads at most 64 configuration files, and would not read %1</source>
        <translation>el servidor X lee como mucho 64 archivos de configuración y no leería %1</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the X server reads at most 64 configuration files, and with those in %2 it would not read %3, or a later one no longer. Remove a snippet you do not need, then save again.</source>
        <translation>No se guardó nada para %1: el servidor X lee como mucho 64 archivos de configuración, y con los de %2 no leería %3, o dejaría de leer uno posterior. Quite un archivo que no necesite y guarde de nuevo.</translation>
    </message>
    <message>
        <source>Saved the gamma of each display to %1.</source>
        <translation>Se guardó la gamma de cada pantalla en %1.</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1…</source>
        <translation>Esperando la autorización para guardar %1…</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 for %2 to %3…</source>
        <translation>Esperando la autorización para guardar %1 para %2 en %3…</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 to %2…</source>
        <translation>Esperando la autorización para guardar %1 en %2…</translation>
    </message>
    <message>
        <source>Nothing was saved: the authorisation was cancelled.</source>
        <translation>No se guardó nada: se canceló la autorización.</translation>
    </message>
    <message>
        <source>Nothing was saved: you are not authorised to change the X server&apos;s configuration.</source>
        <translation>No se guardó nada: no tiene autorización para cambiar la configuración del servidor X.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password.</source>
        <translation>No se guardó nada: no hay ningún agente de autenticación en marcha que pida la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password. Start your desktop&apos;s authentication agent and save again, or start the program with sudo gammatune.</source>
        <translation>No se guardó nada: no hay ningún agente de autenticación en marcha que pida la contraseña de un administrador. Inicie el agente de autenticación de su escritorio y vuelva a guardar, o inicie el programa con sudo gammatune.</translation>
    </message>
    <message>
        <source>There was some problem with %1: pkexec could not run the save helper: &quot;%2&quot;.</source>
        <translation>Hubo algún problema con %1: pkexec no pudo ejecutar el asistente de guardado: «%2».</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper was ended by a signal.</source>
        <translation>Hubo algún problema con %1: el asistente de guardado terminó por una señal.</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper ended with exit status %2 without telling what it did.</source>
        <translation>Hubo algún problema con %1: el asistente de guardado terminó con el estado de salida %2 sin decir qué hizo.</translation>
    </message>
    <message>
        <source>%1 and %2 take the screen&apos;s Monitor section &quot;%3&quot; and are to show different gammas</source>
        <translation>%1 y %2 toman la sección Monitor «%3» de la pantalla y deben mostrar gammas distintos</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also the own section of %3 and of %4, so the X server gives both the same gamma twice, and no Gamma line there lets them show different ones. Give %3 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%3&quot;, then save again.</source>
        <translation>No se guardó nada: la sección Monitor «%1» de %2 da a la pantalla su gamma y es también la sección propia de %3 y de %4, así que el servidor X les aplica dos veces el mismo gamma, y ninguna línea Gamma allí les deja mostrar gammas distintos. Dé a %3 una sección Monitor propia, nombrada en la sección Device con Option «Monitor-%3», y guarde de nuevo.</translation>
    </message>
    <message>
        <source>the window works on the X screen %1, and Save keeps the first screen&apos;s gamma alone</source>
        <translation>la ventana trabaja en la pantalla X %1, y Guardar solo conserva el gamma de la primera pantalla</translation>
    </message>
    <message>
        <source>Nothing was saved: the window works on the X screen %1, and Save keeps the gamma of the first X screen alone, as the sections of the other screens&apos; monitors are not told apart from the first one&apos;s. The gamma set here lasts for this session; start the window on the first screen to save its gamma.</source>
        <translation>No se guardó nada: la ventana trabaja en la pantalla X %1, y Guardar solo conserva el gamma de la primera pantalla X, ya que las secciones de los monitores de las otras pantallas no se distinguen de las de la primera. El gamma ajustado aquí dura esta sesión; abra la ventana en la primera pantalla para guardar su gamma.</translation>
    </message>
    <message>
        <source>Saving needs root: start the program with %1.</source>
        <translation>Guardar requiere root: inicie el programa con %1.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is also taken on the X screen &quot;%2&quot;</source>
        <translation>la sección Monitor «%1» también la toma la pantalla X «%2»</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the monitor of the X screen &quot;%3&quot;, so a Gamma there would change that screen too.</source>
        <translation>No se guardó nada: la sección Monitor «%1» de %2 es también el monitor de la pantalla X «%3», así que una línea Gamma allí cambiaría también esa pantalla.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the one the output %4 of the X screen &quot;%3&quot; takes, so a Gamma there would change that screen too.</source>
        <translation>No se guardó nada: la sección Monitor «%1» de %2 es también la que toma la salida %4 de la pantalla X «%3», así que una línea Gamma allí cambiaría también esa pantalla.</translation>
    </message>
    <message>
        <source>Give each X screen&apos;s monitors sections of their own, named in each screen&apos;s Device section with Option &quot;Monitor-&lt;output&gt;&quot;, then save again.</source>
        <translation>Dé a los monitores de cada pantalla X secciones propias, nombradas en la sección Device de cada pantalla con Option «Monitor-&lt;salida&gt;», y guarde de nuevo.</translation>
    </message>
    <message>
        <source>So that every other output keeps the gamma it shows, its own Monitor section got the gamma it needs, in %1.</source>
        <translation>Para que cada otra salida conserve el gamma que muestra, su propia sección Monitor recibió el gamma que necesita, en %1.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rojo %1, verde %2, azul %3</translation>
    </message>
    <message>
        <source>xgamma is not installed; it comes with the Debian package x11-xserver-utils.</source>
        <translation>xgamma no está instalado; viene con el paquete de Debian x11-xserver-utils.</translation>
    </message>
    <message>
        <source>xgamma cannot open the display that DISPLAY names.</source>
        <translation>xgamma no puede abrir la pantalla que indica DISPLAY.</translation>
    </message>
    <message>
        <source>Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.</source>
        <translation>Las pantallas sin la extensión XFree86-VidModeExtension, como Xvfb, VNC y la mayoría de las pantallas remotas, no tienen una gamma ajustable.</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: xgamma says &quot;%1&quot; (exit status %2).</source>
        <translation>La gamma de esta pantalla no se puede leer ni cambiar: xgamma dice «%1» (estado de salida %2).</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here. Use the desktop&apos;s own colour settings instead.</source>
        <translation>Esta es una sesión de Wayland: el compositor de Wayland gestiona la gamma de la pantalla, y xgamma no tiene efecto aquí. Use en su lugar los ajustes de color de su escritorio.</translation>
    </message>
    <message>
        <source>The display&apos;s gamma is %1. Each slider applies its value at once.</source>
        <translation>La gamma de la pantalla es %1. Cada control aplica su valor al instante.</translation>
    </message>
    <message>
        <source>Your login applies the gamma kept in %1.</source>
        <translation>Su inicio de sesión aplica la gamma guardada en %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not taken as your login entry.</source>
        <translation>%1 no es un archivo normal, así que no se toma como su entrada de inicio de sesión.</translation>
    </message>
    <message>
        <source>xgamma ran, but on Wayland the compositor owns the display&apos;s gamma: nothing changed.</source>
        <translation>xgamma se ejecutó, pero en Wayland el compositor gestiona la gamma de la pantalla: no cambió nada.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied.</source>
        <translation>Gamma del rojo %1 aplicada.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied.</source>
        <translation>Gamma del verde %1 aplicada.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied.</source>
        <translation>Gamma del azul %1 aplicada.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue.</source>
        <translation>Gamma %1 aplicada al rojo, el verde y el azul.</translation>
    </message>
    <message>
        <source>Nothing was changed: in a Wayland session the compositor owns the display&apos;s gamma, so xgamma at login would change nothing. Use the desktop&apos;s own colour settings instead.</source>
        <translation>No se cambió nada: en una sesión de Wayland el compositor gestiona la gamma de la pantalla, así que xgamma al iniciar sesión no cambiaría nada. Use en su lugar los ajustes de color de su escritorio.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: your home folder cannot be found.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se encuentra su carpeta personal.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create the folder %1: %2.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create a file in %1: %2.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se puede crear un archivo en %1: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot write %1: %2.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot move %1 to %2: %3.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se puede mover %1 a %2: %3.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot remove %1: %2.</source>
        <translation>Su entrada de inicio de sesión no se cambió: no se puede quitar %1: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed.</source>
        <translation>Su entrada de inicio de sesión no se cambió.</translation>
    </message>
    <message>
        <source>Your login will apply %1: written to %2.</source>
        <translation>Su inicio de sesión aplicará %1: escrito en %2.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma: removed %1.</source>
        <translation>Su inicio de sesión ya no aplica una gamma: se quitó %1.</translation>
    </message>
    <message>
        <source>Running as root, so nothing was changed: the entry would be root&apos;s own, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Se está ejecutando como root, así que no se cambió nada: la entrada sería de root, no suya. Inicie gammatune sin sudo para conservar su gamma en su inicio de sesión.</translation>
    </message>
    <message>
        <source>Your login will apply %1 to %2: written to %3.</source>
        <translation>Su inicio de sesión aplicará %1 a %2: escrito en %3.</translation>
    </message>
    <message>
        <source>All displays</source>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an output&apos;s name, then its monitor&apos;s</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principal)</translation>
    </message>
    <message>
        <source>The sliders set all displays again, %1. Each slider applies its value at once.</source>
        <translation>Los controles vuelven a ajustar todas las pantallas, %1. Cada control aplica su valor al instante.</translation>
    </message>
    <message>
        <source>The gamma of %1 could not be set: %2.</source>
        <translation>No se pudo ajustar la gamma de %1: %2.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied to %2.</source>
        <translation>Gamma del rojo %1 aplicada a %2.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied to %2.</source>
        <translation>Gamma del verde %1 aplicada a %2.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied to %2.</source>
        <translation>Gamma del azul %1 aplicada a %2.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue of %2.</source>
        <translation>Gamma %1 aplicada al rojo, el verde y el azul de %2.</translation>
    </message>
    <message>
        <source>%1 is off or unplugged; the sliders are back on all displays, %2.</source>
        <translation>%1 está apagado o desconectado; los controles vuelven a todas las pantallas, %2.</translation>
    </message>
    <message>
        <source>Only one display is on now; the sliders are back on all displays, %1.</source>
        <translation>Ahora solo hay una pantalla encendida; los controles vuelven a todas las pantallas, %1.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma to %1; %2 keeps what it applies to the other displays.</source>
        <translation>Su inicio de sesión ya no aplica una gamma a %1; %2 conserva lo que aplica a las otras pantallas.</translation>
    </message>
    <message>
        <source>Apply at login is off: running as root, it would write root&apos;s own entry, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Aplicar al iniciar sesión está desactivado: como root, la entrada sería la de root, no la suya. Inicie gammatune sin sudo para conservar su gamma al iniciar sesión.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and Apply at login stay off for %1 until a slider sets its gamma.</source>
        <translation>No se puede leer la gamma de %1; los controles muestran el neutro 1,000. Guardar y Aplicar al iniciar sesión siguen desactivados para %1 hasta que un control ajuste su gamma.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness other than 1); the sliders show the nearest gamma, %2. Save and Apply at login stay off for %1 until a slider sets a plain gamma, as they would keep the gamma without the rest of the curve.</source>
        <translation>La curva de gamma de %1 no es una gamma simple (una curva de calibración, o un brillo distinto de 1); los controles muestran la gamma más cercana, %2. Guardar y Aplicar al iniciar sesión siguen desactivados para %1 hasta que un control ajuste una gamma simple, pues conservarían la gamma sin el resto de la curva.</translation>
    </message>
    <message>
        <source>Undone: %1 applied again.</source>
        <translation>Deshecho: %1 aplicada de nuevo.</translation>
    </message>
    <message>
        <source>Redone: %1 applied again.</source>
        <translation>Rehecho: %1 aplicada de nuevo.</translation>
    </message>
    <message>
        <source>Undone: %1 applied to %2 again.</source>
        <translation>Deshecho: %1 aplicada de nuevo a %2.</translation>
    </message>
    <message>
        <source>Redone: %1 applied to %2 again.</source>
        <translation>Rehecho: %1 aplicada de nuevo a %2.</translation>
    </message>
    <message>
        <source>%1 is on again; the sliders still set all displays, %2. Choose %1 under Display to set it alone.</source>
        <translation>%1 vuelve a estar encendida; los controles siguen ajustando todas las pantallas, %2. Elija %1 en Pantalla para ajustarla sola.</translation>
    </message>
    <message>
        <source>Several displays are on again; the sliders still set all displays, %1. Choose one under Display to set it alone.</source>
        <translation>Vuelve a haber varias pantallas encendidas; los controles siguen ajustando todas las pantallas, %1. Elija una en Pantalla para ajustarla sola.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range. Save and Apply at login stay off for %1 until then: the X server and xgamma take a gamma from %5 to %6 only.</source>
        <translation>%1 muestra %2, fuera del rango de los controles de %3 a %4; muestran el valor más cercano que alcanzan, y un movimiento lleva %1 a ese rango. Guardar y Aplicar al iniciar sesión quedan desactivados para %1 hasta entonces: el servidor X y xgamma solo aceptan una gamma de %5 a %6.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range.</source>
        <translation>%1 muestra %2, fuera del rango de los controles de %3 a %4; muestran el valor más cercano que alcanzan, y un movimiento lleva %1 a ese rango.</translation>
    </message>
    <message>
        <source>%1 shows %2. Each slider applies its value to %1 alone.</source>
        <translation>%1 muestra %2. Cada control aplica su valor solo a %1.</translation>
    </message>
    <message>
        <source>%1 shows another gamma, %2.</source>
        <translation>%1 muestra otra gamma, %2.</translation>
    </message>
    <message>
        <source>A move gives every display the sliders&apos; gamma.</source>
        <translation>Un movimiento da a cada pantalla la gamma de los controles.</translation>
    </message>
    <message>
        <source>Save and Apply at login stay off until then: they could not keep a curve that is no plain gamma.</source>
        <translation>Guardar y Aplicar al iniciar sesión quedan desactivados hasta entonces: no podrían conservar una curva que no es una gamma simple.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3)</source>
        <translation>%1 fue terminado por la señal %2 (%3)</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 terminó con el estado de salida %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer within %n s and was stopped</source>
        <translation>
            <numerusform>%1 no respondió en %n s y se detuvo</numerusform>
            <numerusform>%1 no respondió en %n s y se detuvo</numerusform>
        </translation>
    </message>
    <message>
        <source>how %1 ended cannot be known: %2</source>
        <translation>no se puede saber cómo terminó %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 no se pudo iniciar: %2</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: %1.</source>
        <translation>La gamma de esta pantalla no se puede leer ni cambiar: %1.</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here.</source>
        <translation>Esta es una sesión de Wayland: el compositor de Wayland gestiona la gamma de la pantalla, y xgamma no tiene efecto aquí.</translation>
    </message>
    <message>
        <source>xgamma failed: %1.</source>
        <translation>xgamma falló: %1.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000.</source>
        <translation>No se puede leer la gamma de %1; los controles muestran el neutro 1,000.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma; the sliders show the nearest gamma, %2.</source>
        <translation>La curva de gamma de %1 no es una gamma simple; los controles muestran la gamma más cercana, %2.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach.</source>
        <translation>%1 muestra %2, fuera del rango de los controles de %3 a %4; muestran el valor más cercano que alcanzan.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives it to %1 again each time %1 is plugged in or turned on in your session.</source>
        <translation>El guardián que inicia la entrada se la vuelve a dar a %1 cada vez que %1 se conecta o se enciende en su sesión.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login.</source>
        <translation>El guardián que inicia la entrada da a cada monitor que se conecta o se enciende en su sesión lo que mostraba cuando pulsó Aplicar al iniciar sesión.</translation>
    </message>
    <message>
        <source>Your login entry %1 runs %2, which is not there any more: your login applies no gamma, and the entry hides the system&apos;s entry of the same name. Press Apply at login to have it run this program instead, or Don&apos;t apply at login to remove it.</source>
        <translation>Su entrada de inicio de sesión %1 ejecuta %2, que ya no existe: su inicio de sesión no aplica ningún gamma, y la entrada oculta la del sistema con el mismo nombre. Pulse «Aplicar al iniciar sesión» para que ejecute este programa en su lugar, o «No aplicar al iniciar sesión» para quitarla.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma since; the sliders follow what the monitors show now.</source>
        <translation>Otro programa había cambiado el gamma mientras tanto; los controles siguen lo que muestran ahora los monitores.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma of %1 since; the sliders follow what it shows now.</source>
        <translation>Otro programa había cambiado el gamma de %1 mientras tanto; los controles siguen lo que muestra ahora.</translation>
    </message>
</context>
<context>
    <name>WaylandText</name>
    <message>
        <source>Starting the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>Iniciando el guardián, que mantiene la gamma de cada monitor en esta sesión Wayland…</translation>
    </message>
    <message>
        <source>Waiting for the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>Esperando al guardián, que mantiene la gamma de cada monitor en esta sesión Wayland…</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: XDG_RUNTIME_DIR is not set, or is not a folder that only you can reach, so the keeper of this Wayland session has no safe place for its socket.</source>
        <translation>La gamma no se puede cambiar: XDG_RUNTIME_DIR no está definido, o no es una carpeta a la que solo usted puede acceder, así que el guardián de esta sesión Wayland no tiene un lugar seguro para su socket.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper&apos;s socket %1 is served by another user, so the window does not use it.</source>
        <translation>La gamma no se puede cambiar: el socket %1 del guardián lo atiende otro usuario, así que la ventana no lo usa.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper (gammatune --keep), which holds it in this Wayland session, could not be started.</source>
        <translation>La gamma no se puede cambiar: no se pudo iniciar el guardián (gammatune --keep), que la mantiene en esta sesión Wayland.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached.</source>
        <translation>La gamma no se puede cambiar: el guardián terminó antes de que se pudiera contactar con él.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached. Run gammatune --keep in a terminal to see why.</source>
        <translation>La gamma no se puede cambiar: el guardián terminó antes de que se pudiera contactar con él. Ejecute gammatune --keep en un terminal para ver por qué.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the window cannot connect to the keeper&apos;s socket %1.</source>
        <translation>La gamma no se puede cambiar: la ventana no puede conectarse al socket %1 del guardián.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off.</source>
        <translation>Este escritorio no ofrece a los programas ninguna forma de ajustar la gamma, así que los controles están desactivados.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off. GNOME and KDE Plasma take a colour profile for each monitor instead: set one in the desktop&apos;s own display settings.</source>
        <translation>Este escritorio no ofrece a los programas ninguna forma de ajustar la gamma, así que los controles están desactivados. GNOME y KDE Plasma usan en su lugar un perfil de color para cada monitor: elija uno en la configuración de pantalla del propio escritorio.</translation>
    </message>
    <message>
        <source>%1 has no gamma table that the compositor lets programs set: its controls are off.</source>
        <translation>%1 no tiene una tabla de gamma que el compositor deje ajustar a los programas: sus controles están desactivados.</translation>
    </message>
    <message>
        <source>%1 holds the gamma of %2, so its controls are off: end that program to change it here.</source>
        <translation>%1 mantiene la gamma de %2, así que sus controles están desactivados: cierre ese programa para cambiarla aquí.</translation>
    </message>
    <message>
        <source>Another program, such as a night-light tool, holds the gamma of %1, so its controls are off: end that program to change it here.</source>
        <translation>Otro programa, como una herramienta de luz nocturna, mantiene la gamma de %1, así que sus controles están desactivados: cierre ese programa para cambiarla aquí.</translation>
    </message>
    <message>
        <source>The compositor took the gamma of %1 back, so its controls are off.</source>
        <translation>El compositor recuperó la gamma de %1, así que sus controles están desactivados.</translation>
    </message>
    <message>
        <source>The keeper holds no monitor&apos;s gamma: the compositor shows no output.</source>
        <translation>El guardián no mantiene la gamma de ningún monitor: el compositor no muestra ninguna salida.</translation>
    </message>
    <message>
        <source>The keeper holds the gamma of %1: the sliders set it live.</source>
        <translation>El guardián mantiene la gamma de %1: los controles la ajustan al momento.</translation>
    </message>
    <message>
        <source>The sliders show and set %1: %2.</source>
        <translation>Los controles muestran y ajustan %1: %2.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it knows no such output now.</source>
        <translation>El guardián no cambió %1: ahora no conoce esa salida.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it does not hold that output&apos;s gamma.</source>
        <translation>El guardián no cambió %1: no mantiene la gamma de esa salida.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it takes only gammas from %2 to %3.</source>
        <translation>El guardián no cambió %1: solo acepta gammas de %2 a %3.</translation>
    </message>
    <message>
        <source>The keeper did not understand the window&apos;s change.</source>
        <translation>El guardián no entendió el cambio de la ventana.</translation>
    </message>
    <message>
        <source>The keeper has ended: the compositor gave each monitor its original gamma back.</source>
        <translation>El guardián ha terminado: el compositor devolvió a cada monitor su gamma original.</translation>
    </message>
    <message>
        <source>The keeper has ended, and the compositor gave its original gamma back to %1.</source>
        <translation>El guardián ha terminado, y el compositor devolvió su gamma original a %1.</translation>
    </message>
    <message>
        <source>The controls are off until a keeper runs again (gammatune --keep, which your login starts after Apply at login).</source>
        <translation>Los controles están desactivados hasta que un guardián vuelva a ejecutarse (gammatune --keep, que su inicio de sesión lanza tras Aplicar al iniciar sesión).</translation>
    </message>
    <message>
        <source>Save writes the X server&apos;s configuration, which this Wayland session does not read, so it stays off: Apply at login keeps the gamma for your next login instead.</source>
        <translation>Guardar escribe la configuración del servidor X, que esta sesión Wayland no lee, así que sigue desactivado: Aplicar al iniciar sesión guarda en su lugar la gamma para su próximo inicio de sesión.</translation>
    </message>
</context>
<context>
    <name>shell::CalibrationView</name>
    <message>
        <source>Calibration view</source>
        <translation>Vista de calibración</translation>
    </message>
    <message>
        <source>Move the gamma until the lines and the solid grey of a patch look the same; its label is the display&apos;s gamma.</source>
        <translation>Mueva la gamma hasta que las líneas y el gris liso de un recuadro se vean iguales; su etiqueta es la gamma de la pantalla.</translation>
    </message>
</context>
<context>
    <name>shell::GammaField</name>
    <message>
        <source>This field takes a decimal number from %1 to %2.</source>
        <translation>Este campo admite un número decimal de %1 a %2.</translation>
    </message>
</context>
</TS>
