<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>Display Gamma</source>
        <translation>Gamma de l’écran</translation>
    </message>
    <message>
        <source>&amp;Gamma</source>
        <translation>&amp;Gamma</translation>
    </message>
    <message>
        <source>All three channels at once; moves the red, green and blue sliders with it</source>
        <translation>Les trois canaux à la fois&#xa0;; déplace avec lui les curseurs rouge, vert et bleu</translation>
    </message>
    <message>
        <source>Gamma value</source>
        <translation>Valeur du gamma</translation>
    </message>
    <message>
        <source>Type a gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Saisissez un gamma de 0,10 à 5,00 et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Red gamma</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>The gamma of the red channel</source>
        <translation>Le gamma du canal rouge</translation>
    </message>
    <message>
        <source>Red gamma value</source>
        <translation>Valeur du gamma rouge</translation>
    </message>
    <message>
        <source>Type a red gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Saisissez un gamma rouge de 0,10 à 5,00 et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Gr&amp;een</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Green gamma</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>The gamma of the green channel</source>
        <translation>Le gamma du canal vert</translation>
    </message>
    <message>
        <source>Green gamma value</source>
        <translation>Valeur du gamma vert</translation>
    </message>
    <message>
        <source>Type a green gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Saisissez un gamma vert de 0,10 à 5,00 et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>Blue gamma</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>The gamma of the blue channel</source>
        <translation>Le gamma du canal bleu</translation>
    </message>
    <message>
        <source>Blue gamma value</source>
        <translation>Valeur du gamma bleu</translation>
    </message>
    <message>
        <source>Type a blue gamma from 0.10 to 5.00 and press Enter</source>
        <translation>Saisissez un gamma bleu de 0,10 à 5,00 et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>Réini&amp;tialiser</translation>
    </message>
    <message>
        <source>Back to the neutral gamma 1.000 on all three channels (Ctrl+0)</source>
        <translation>Retour au gamma neutre 1,000 sur les trois canaux (Ctrl+0)</translation>
    </message>
    <message>
        <source>Apply at &amp;login</source>
        <translation>Appliquer à la &amp;connexion</translation>
    </message>
    <message>
        <source>Keep the red, green and blue gamma for your login: an autostart entry sets them each time you log in</source>
        <translation>Conserver les gammas rouge, vert et bleu pour votre connexion&#xa0;: une entrée de démarrage automatique les règle à chaque connexion</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t apply at login</source>
        <translation>Ne &amp;pas appliquer à la connexion</translation>
    </message>
    <message>
        <source>Remove the autostart entry, so your login no longer sets a gamma</source>
        <translation>Supprimer l’entrée de démarrage automatique, pour que votre connexion ne règle plus de gamma</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Gamma</source>
        <comment>the name screen readers give the slider for all three channels</comment>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Displa&amp;y:</source>
        <translation>Écra&amp;n&#xa0;:</translation>
    </message>
    <message>
        <source>The monitor the sliders show and set, or all of them at once</source>
        <translation>Le moniteur que les curseurs montrent et règlent, ou tous à la fois</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Take back the last change of the gamma, a whole drag at once, back to the gamma at start</source>
        <translation>Annuler le dernier changement du gamma, un glissement entier d’un coup, jusqu’au gamma du démarrage</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Make the last change taken back again</source>
        <translation>Refaire le dernier changement annulé</translation>
    </message>
    <message>
        <source>Ed&amp;it</source>
        <translation>Éd&amp;ition</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into the X server&apos;s configuration, for every user</source>
        <translation>Écrire le gamma rouge, vert et bleu dans la configuration du serveur X, pour tous les utilisateurs</translation>
    </message>
    <message>
        <source>Det&amp;ails</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Show the whole text of the status line, or its first sentences alone again</source>
        <translation>Afficher tout le texte de la ligne d’état, ou de nouveau ses premières phrases seules</translation>
    </message>
    <message>
        <source>Where Save writes, and whether it can</source>
        <comment>what screen readers say of the line beside Save</comment>
        <translation>Où Enregistrer écrit, et s’il le peut</translation>
    </message>
</context>
<context>
    <name>RouteText</name>
    <message>
        <source>There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start.</source>
        <translation>Il n’y a pas de fichier de configuration du serveur X&#xa0;: Enregistrer garde donc le gamma de chaque écran dans une section Monitor à part, que le serveur X lit dans ses dossiers de fragments de configuration à son démarrage.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into a new file, %2.</source>
        <translation>Enregistrer écrit le gamma de %1 dans un nouveau fichier, %2.</translation>
    </message>
    <message>
        <source>Save adds a Monitor section &quot;%1&quot; for %2 to %3.</source>
        <translation>Enregistrer ajoute une section Monitor «&#xa0;%1&#xa0;» pour %2 à %3.</translation>
    </message>
    <message>
        <source>Save writes the gamma into the Monitor section &quot;%1&quot; of %2, which the X server reads at its start.</source>
        <translation>Enregistrer écrit le gamma dans la section Monitor «&#xa0;%1&#xa0;» de %2, que le serveur X lit à son démarrage.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into its Monitor section &quot;%2&quot; of %3.</source>
        <translation>Enregistrer écrit le gamma de %1 dans sa section Monitor «&#xa0;%2&#xa0;» de %3.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it also read %2, which a server started as the desktop starts it does not read: Save writes for such a start, so this server may not use the saved gamma.</source>
        <translation>Le journal du serveur X en cours, %1, dit qu’il a aussi lu %2, qu’un serveur démarré comme le bureau le démarre ne lit pas&#xa0;: Enregistrer écrit pour un tel démarrage, donc ce serveur n’utilisera peut-être pas le gamma enregistré.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, while a server started as the desktop starts it reads %3, where Save writes: this server may not use the saved gamma.</source>
        <translation>Le journal du serveur X en cours, %1, dit qu’il a lu %2, alors qu’un serveur démarré comme le bureau le démarre lit %3, où Enregistrer écrit&#xa0;: ce serveur n’utilisera peut-être pas le gamma enregistré.</translation>
    </message>
    <message>
        <source>The running X server&apos;s log, %1, says it read %2, not %3, where Save writes: the saved gamma is used at the server&apos;s next start only once it reads %3, as &quot;%4&quot; in %5 shows.</source>
        <translation>Le journal du serveur X en cours, %1, dit qu’il a lu %2, et non %3, où Enregistrer écrit&#xa0;: le gamma enregistré ne sera utilisé au prochain démarrage du serveur qu’une fois qu’il lira %3, comme le montre «&#xa0;%4&#xa0;» dans %5.</translation>
    </message>
</context>
<context>
    <name>SaveLine</name>
    <message>
        <source>Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in %1.</source>
        <translation>L’enregistrement reste désactivé, afin que le 1,000 neutre affiché ici ne remplace jamais un gamma conservé dans %1.</translation>
    </message>
    <message>
        <source>Save is off: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>L’enregistrement est désactivé&#xa0;: %1 est un lien symbolique, qu’un enregistrement remplacerait par un fichier.</translation>
    </message>
    <message>
        <source>Save is off: %1 is not a regular file.</source>
        <translation>L’enregistrement est désactivé&#xa0;: %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Save is off: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>L’enregistrement est désactivé&#xa0;: %1 a plus d’un nom (un lien physique), et un enregistrement les séparerait&#xa0;: l’autre nom garderait l’ancien fichier.</translation>
    </message>
    <message>
        <source>Save is off: %1 cannot be read (%2).</source>
        <translation>L’enregistrement est désactivé&#xa0;: %1 ne peut pas être lu (%2).</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a slider sets its gamma.</source>
        <translation>Enregistrer et Appliquer à la connexion sont désactivés pour %1 jusqu’à ce qu’un curseur règle son gamma.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off for %1 until a move brings its gamma within %2 to %3, which the X server and xgamma take.</source>
        <translation>Enregistrer et Appliquer à la connexion sont désactivés pour %1 jusqu’à ce qu’un mouvement ramène son gamma entre %2 et %3, ce qu’acceptent le serveur X et xgamma.</translation>
    </message>
    <message>
        <source>Save and Apply at login are off while a monitor has a curve that no plain gamma is; a move gives every display the sliders&apos; gamma.</source>
        <translation>Enregistrer et Appliquer à la connexion sont désactivés tant qu’un moniteur a une courbe qui n’est pas un simple gamma&#xa0;; un mouvement donne à chaque écran le gamma des curseurs.</translation>
    </message>
    <message>
        <source>Save is off until a move gives every display the sliders&apos; gamma.</source>
        <translation>L’enregistrement est désactivé jusqu’à ce qu’un mouvement donne à chaque écran le gamma des curseurs.</translation>
    </message>
    <message>
        <source>Save cannot keep the gamma here: %1.</source>
        <translation>Enregistrer ne peut pas conserver le gamma ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration, after asking for an administrator&apos;s password.</source>
        <translation>Enregistrer conserve le gamma dans la configuration du serveur X, après avoir demandé le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Save keeps the gamma in the X server&apos;s configuration.</source>
        <translation>Enregistrer conserve le gamma dans la configuration du serveur X.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2, after asking for an administrator&apos;s password.</source>
        <translation>Enregistrer écrit le gamma de %1 dans %2, après avoir demandé le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Save writes the gamma of %1 into %2.</source>
        <translation>Enregistrer écrit le gamma de %1 dans %2.</translation>
    </message>
    <message>
        <source>Save writes %1, after asking for an administrator&apos;s password.</source>
        <translation>Enregistrer écrit %1, après avoir demandé le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Save writes %1.</source>
        <translation>Enregistrer écrit %1.</translation>
    </message>
    <message>
        <source>The sliders and Save are off: this display&apos;s gamma cannot be set.</source>
        <translation>Les curseurs et l’enregistrement sont désactivés&#xa0;: le gamma de cet écran ne peut pas être réglé.</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user (asks for an administrator&apos;s password)</source>
        <translation>Écrire le gamma rouge, vert et bleu dans %1, pour tous les utilisateurs (demande le mot de passe d’un administrateur)</translation>
    </message>
    <message>
        <source>Write the red, green and blue gamma into %1, for every user</source>
        <translation>Écrire le gamma rouge, vert et bleu dans %1, pour tous les utilisateurs</translation>
    </message>
    <message>
        <source>Save is off: it would write %1, which only root may change here, and without pkexec and the installed save helper it cannot ask for an administrator&apos;s password. To save, start the program with %2.</source>
        <translation>L’enregistrement est désactivé&#xa0;: il écrirait %1, que seul root peut modifier ici, et sans pkexec ni l’assistant d’enregistrement installé il ne peut pas demander le mot de passe d’un administrateur. Pour enregistrer, lancez le programme avec %2.</translation>
    </message>
</context>
<context>
    <name>SaveStepText</name>
    <message>
        <source>cannot open the lock file %1: %2</source>
        <translation>impossible d’ouvrir le fichier de verrou %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>another save is still running; try again when it has finished</source>
        <translation>un autre enregistrement est encore en cours&#xa0;; réessayez quand il sera terminé</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot give %1 the owner, mode and attributes of %2: %3</source>
        <translation>impossible de donner à %1 le propriétaire, le mode et les attributs de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot copy %1 to %2: %3</source>
        <translation>impossible de copier %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot link %1 to %2: %3</source>
        <translation>impossible de lier %1 à %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot move %1 to %2: %3</source>
        <translation>impossible de déplacer %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>cannot sync the folder %1: %2</source>
        <translation>impossible de synchroniser le dossier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>another program kept changing the file while it was being saved; try again</source>
        <translation>un autre programme a modifié le fichier à plusieurs reprises pendant l’enregistrement&#xa0;; réessayez</translation>
    </message>
    <message>
        <source>the save was stopped before it replaced %1, which is as it was</source>
        <translation>l’enregistrement a été arrêté avant de remplacer %1, qui est resté tel quel</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>The X server takes this section when it runs for seat0, the seat display managers start it for; the file has sections for other seats too.</source>
        <translation>Le serveur X prend cette section quand il tourne pour seat0, le poste pour lequel les gestionnaires d’affichage le démarrent&#xa0;; le fichier a aussi des sections pour d’autres postes.</translation>
    </message>
    <message>
        <source>Nothing was saved: %1.</source>
        <comment>the argument says why</comment>
        <translation>Rien n’a été enregistré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Keep the configuration in %1 as a plain file and link %2 to it instead, as &quot;%3&quot; in %4 shows.</source>
        <translation>Gardez la configuration dans %1 comme un fichier ordinaire et faites plutôt de %2 un lien vers elle, comme le montre «&#xa0;%3&#xa0;» dans %4.</translation>
    </message>
    <message>
        <source>Make the other name a symbolic link to it instead, as ln -sf %1 %2 does.</source>
        <translation>Faites plutôt de l’autre nom un lien symbolique vers lui, comme le fait ln -sf %1 %2.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link</source>
        <translation>%1 est un lien symbolique</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is a symbolic link, which a save would replace by a file.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 est un lien symbolique, qu’un enregistrement remplacerait par un fichier.</translation>
    </message>
    <message>
        <source>Put the file itself in %1 instead of the link, then save again.</source>
        <translation>Placez le fichier lui-même dans %1 au lieu du lien, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 is not a regular file.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 has more than one name (a hard link)</source>
        <translation>%1 a plus d’un nom (un lien physique)</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has more than one name (a hard link), and a save would split them: the other name would keep the old file.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 a plus d’un nom (un lien physique), et un enregistrement les séparerait&#xa0;: l’autre nom garderait l’ancien fichier.</translation>
    </message>
    <message>
        <source>Keep %1 under that one name, then save again.</source>
        <translation>Gardez %1 sous ce seul nom, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>from line %1 on, %2 has a shape that the save cannot write safely</source>
        <translation>à partir de la ligne %1, %2 a une forme que l’enregistrement ne peut pas écrire sans risque</translation>
    </message>
    <message>
        <source>Nothing was saved: from line %1 on, %2 has a shape that the save cannot write safely: with the new Gamma line, the X server would read more of the file otherwise than before. Look there for a zero byte or for lines that end in a carriage return alone, mend them, then save again.</source>
        <translation>Rien n’a été enregistré : à partir de la ligne %1, %2 a une forme que l’enregistrement ne peut pas écrire sans risque : avec la nouvelle ligne Gamma, le serveur X lirait une plus grande partie du fichier autrement qu’avant. Cherchez-y un octet nul ou des lignes qui finissent par un retour chariot seul, corrigez-les, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>The X server reads %1, which is not this file: see &quot;%2&quot; in %3.</source>
        <translation>Le serveur X lit %1, qui n’est pas ce fichier&#xa0;: voir «&#xa0;%2&#xa0;» dans %3.</translation>
    </message>
    <message>
        <source>Nothing needed saving for %1: the X server gives it its default gamma at its next start already.</source>
        <translation>Rien n’était à enregistrer pour %1&#xa0;: le serveur X lui donne déjà son gamma par défaut à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Saved the default gamma for %1: %2 no longer gives it one.</source>
        <translation>Gamma par défaut enregistré pour %1&#xa0;: %2 ne lui en donne plus.</translation>
    </message>
    <message>
        <source>Saved %1 to %2, but the save did not finish.</source>
        <translation>%1 enregistré dans %2, mais l’enregistrement ne s’est pas terminé.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to %3.</source>
        <translation>%1 enregistré pour %2 dans %3.</translation>
    </message>
    <message>
        <source>Saved %1 to %2.</source>
        <translation>%1 enregistré dans %2.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3, but the save did not finish: %4; the previous file is still %5.</source>
        <translation>%1 enregistré dans la section Monitor «&#xa0;%2&#xa0;» de %3, mais l’enregistrement ne s’est pas terminé&#xa0;: %4&#xa0;; le fichier précédent est toujours %5.</translation>
    </message>
    <message>
        <source>Saved %1 to the Monitor section &quot;%2&quot; of %3; the previous file is now %4.</source>
        <translation>%1 enregistré dans la section Monitor «&#xa0;%2&#xa0;» de %3&#xa0;; le fichier précédent est maintenant %4.</translation>
    </message>
    <message>
        <source>The new configuration is in place, but the save did not finish: %1.</source>
        <translation>La nouvelle configuration est en place, mais l’enregistrement ne s’est pas terminé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Saved %1 for %2 to the new file %3, in a Monitor section &quot;%4&quot; of its own. The X server gives it to %2 when that output is on at the server&apos;s start.</source>
        <translation>%1 enregistré pour %2 dans le nouveau fichier %3, dans une section Monitor «&#xa0;%4&#xa0;» à part. Le serveur X le donne à %2 quand cette sortie est allumée au démarrage du serveur.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, which held nothing else and is now %4: the X server gives %2 its default gamma at its next start.</source>
        <translation>La section Monitor «&#xa0;%1&#xa0;» pour %2 a été retirée de %3, qui ne contenait rien d’autre et est maintenant %4&#xa0;: le serveur X donne à %2 son gamma par défaut à son prochain démarrage.</translation>
    </message>
    <message>
        <source>The Monitor section &quot;%1&quot; that %2 takes gives it no gamma, so the X server gives %2 its default gamma at its next start already: nothing needed saving.</source>
        <translation>La section Monitor «&#xa0;%1&#xa0;» que prend %2 ne lui donne aucun gamma, donc le serveur X donne déjà à %2 son gamma par défaut à son prochain démarrage&#xa0;: il n’y avait rien à enregistrer.</translation>
    </message>
    <message>
        <source>%1 has no Monitor section of its own, so the X server gives it its default gamma at its next start already: nothing needed saving.</source>
        <translation>%1 n’a pas de section Monitor à part, donc le serveur X lui donne déjà son gamma par défaut à son prochain démarrage&#xa0;: il n’y avait rien à enregistrer.</translation>
    </message>
    <message>
        <source>Took the Gamma line of the Monitor section &quot;%1&quot; for %2 out of %3, which keeps the rest of the section, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>La ligne Gamma de la section Monitor «&#xa0;%1&#xa0;» pour %2 a été retirée de %3, qui garde le reste de la section, donc le serveur X donne à %2 son gamma par défaut à son prochain démarrage&#xa0;; le fichier précédent est maintenant %4.</translation>
    </message>
    <message>
        <source>Took the Monitor section &quot;%1&quot; for %2 out of %3, so the X server gives %2 its default gamma at its next start; the previous file is now %4.</source>
        <translation>La section Monitor «&#xa0;%1&#xa0;» pour %2 a été retirée de %3, donc le serveur X donne à %2 son gamma par défaut à son prochain démarrage&#xa0;; le fichier précédent est maintenant %4.</translation>
    </message>
    <message>
        <source>The X server gives it to %1 when that output is on at the server&apos;s start.</source>
        <translation>Le serveur X le donne à %1 quand cette sortie est allumée au démarrage du serveur.</translation>
    </message>
    <message>
        <source>The section is new, added at the end of the file for %1.</source>
        <translation>La section est nouvelle, ajoutée à la fin du fichier pour %1.</translation>
    </message>
    <message>
        <source>%1 has no Screen section</source>
        <translation>%1 n’a pas de section Screen</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 has no Screen section, so the X server uses its default monitor and would ignore a Gamma line. Add a Screen section whose Monitor entry names your Monitor section, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 n’a pas de section Screen&#xa0;; le serveur X utilise donc son moniteur par défaut et ignorerait une ligne Gamma. Ajoutez une section Screen dont l’entrée Monitor nomme votre section Monitor, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 has no Monitor entry</source>
        <translation>la section Screen «&#xa0;%1&#xa0;» de %2 n’a pas d’entrée Monitor</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 has no Monitor entry, so the X server uses its default monitor and would ignore a Gamma line. Add a Monitor &quot;…&quot; entry that names your Monitor section to it, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section Screen «&#xa0;%1&#xa0;» de %2 n’a pas d’entrée Monitor&#xa0;; le serveur X utilise donc son moniteur par défaut et ignorerait une ligne Gamma. Ajoutez-lui une entrée Monitor &quot;…&quot; qui nomme votre section Monitor, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, which no Monitor section is</source>
        <translation>la section Screen «&#xa0;%1&#xa0;» de %2 nomme le moniteur «&#xa0;%3&#xa0;», qu’aucune section Monitor ne décrit</translation>
    </message>
    <message>
        <source>Nothing was saved: the Screen section &quot;%1&quot; of %2 names the monitor &quot;%3&quot;, but no Monitor section has that Identifier, so the X server uses its default monitor and would ignore a Gamma line. Give your Monitor section the Identifier &quot;%3&quot;, or name it in the Monitor entry, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section Screen «&#xa0;%1&#xa0;» de %2 nomme le moniteur «&#xa0;%3&#xa0;», mais aucune section Monitor n’a cet Identifier&#xa0;; le serveur X utilise donc son moniteur par défaut et ignorerait une ligne Gamma. Donnez à votre section Monitor l’Identifier «&#xa0;%3&#xa0;», ou nommez-la dans l’entrée Monitor, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, which is not there</source>
        <translation>l’option DefaultServerLayout de %1 nomme la disposition «&#xa0;%2&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>Nothing was saved: the DefaultServerLayout option of %1 names the layout &quot;%2&quot;, but no ServerLayout section the X server looks at has that Identifier, so the X server would not start with this file. Correct the option, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: l’option DefaultServerLayout de %1 nomme la disposition «&#xa0;%2&#xa0;», mais aucune section ServerLayout que le serveur X consulte n’a cet Identifier&#xa0;; le serveur X ne démarrerait donc pas avec ce fichier. Corrigez l’option, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, which is not there</source>
        <translation>la section ServerLayout «&#xa0;%1&#xa0;» de %2 nomme l’écran «&#xa0;%3&#xa0;», qui n’existe pas</translation>
    </message>
    <message>
        <source>Nothing was saved: the ServerLayout section &quot;%1&quot; of %2 names the screen &quot;%3&quot;, but no Screen section has that Identifier, so the X server would not start with this file. Correct its Screen entry, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section ServerLayout «&#xa0;%1&#xa0;» de %2 nomme l’écran «&#xa0;%3&#xa0;», mais aucune section Screen n’a cet Identifier&#xa0;; le serveur X ne démarrerait donc pas avec ce fichier. Corrigez son entrée Screen, puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>There was some problem with %1: %2.</source>
        <translation>Il y a eu un problème avec %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Installed from its package, gammatune saves with an administrator&apos;s password instead.</source>
        <translation>Installé depuis son paquet, gammatune enregistre plutôt avec le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is in %2, which belongs to a package</source>
        <translation>la section Monitor «&#xa0;%1&#xa0;» est dans %2, qui appartient à un paquet</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that gives the screen its gamma is in %2, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%3&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section Monitor «&#xa0;%1&#xa0;» qui donne son gamma à l’écran est dans %2, qui appartient à un paquet, et le serveur X prend la section d’un paquet avant toute autre de ce nom. Ajoutez vous-même la ligne «&#xa0;%3&#xa0;» à cette section&#xa0;; une mise à jour du paquet peut l’annuler.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; that %2 takes is in %3, which belongs to a package, and the X server takes a package&apos;s section before any other of that name. Add the line &quot;%4&quot; to that section yourself; an update of the package may undo it.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section Monitor «&#xa0;%1&#xa0;» que prend %2 est dans %3, qui appartient à un paquet, et le serveur X prend la section d’un paquet avant toute autre de ce nom. Ajoutez vous-même la ligne «&#xa0;%4&#xa0;» à cette section&#xa0;; une mise à jour du paquet peut l’annuler.</translation>
    </message>
    <message>
        <source>To keep the gamma, add the line &quot;%1&quot; to the Monitor section &quot;%2&quot; of %3 yourself; an update of the package may undo it.</source>
        <translation>Pour conserver le gamma, ajoutez vous-même la ligne «&#xa0;%1&#xa0;» à la section Monitor «&#xa0;%2&#xa0;» de %3&#xa0;; une mise à jour du paquet peut l’annuler.</translation>
    </message>
    <message>
        <source>%1 and %2 take the same Monitor section &quot;%3&quot;</source>
        <translation>%1 et %2 prennent la même section Monitor «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Nothing was saved: %1 and %2 take the same Monitor section &quot;%3&quot; in %4, which cannot keep two different gammas. Give each of them a Monitor section of its own, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: %1 et %2 prennent la même section Monitor «&#xa0;%3&#xa0;» dans %4, qui ne peut pas garder deux gammas différents. Donnez à chacun une section Monitor à part, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the screen&apos;s</source>
        <translation>la section Monitor «&#xa0;%1&#xa0;» de %2 est aussi celle de l’écran</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one the Screen section names, so a Gamma line there would apply to every display, and to %1 twice. Save the gamma under All displays instead, or give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>Rien n’a été enregistré pour %1&#xa0;: sa section Monitor «&#xa0;%2&#xa0;» dans %3 est aussi celle que nomme la section Screen, donc une ligne Gamma y vaudrait pour chaque écran, et deux fois pour %1. Enregistrez plutôt le gamma sous Tous les écrans, ou donnez à %1 une section Monitor à part, nommée dans la section Device avec Option «&#xa0;Monitor-%1&#xa0;», puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>which Monitor section %1 takes depends on the X server&apos;s driver</source>
        <translation>la section Monitor que prend %1 dépend du pilote du serveur X</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the Device section&apos;s Option &quot;Monitor-%1&quot; names the Monitor section &quot;%2&quot;, and the Screen section&apos;s names &quot;%3&quot;; which of the two the X server takes depends on its driver. Keep one of the two options, then save again.</source>
        <translation>Rien n’a été enregistré pour %1&#xa0;: l’Option «&#xa0;Monitor-%1&#xa0;» de la section Device nomme la section Monitor «&#xa0;%2&#xa0;», et celle de la section Screen «&#xa0;%3&#xa0;»&#xa0;; celle des deux que prend le serveur X dépend de son pilote. Gardez une seule des deux options, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; of %2 is also the one %3 takes</source>
        <translation>la section Monitor «&#xa0;%1&#xa0;» de %2 est aussi celle que prend %3</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: its Monitor section &quot;%2&quot; in %3 is also the one %4 takes, so a Gamma line there would change %4 too. Give %1 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%1&quot;, then save again.</source>
        <translation>Rien n’a été enregistré pour %1&#xa0;: sa section Monitor «&#xa0;%2&#xa0;» dans %3 est aussi celle que prend %4, donc une ligne Gamma y changerait aussi %4. Donnez à %1 une section Monitor à part, nommée dans la section Device avec Option «&#xa0;Monitor-%1&#xa0;», puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; would give %2 the gamma twice</source>
        <translation>la section Monitor «&#xa0;%1&#xa0;» donnerait deux fois le gamma à %2</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also %3&apos;s own, so the X server would apply the gamma twice on %3, which would then not show what was saved. Let the Screen section&apos;s Monitor entry name another Monitor section, then save again.</source>
        <translation>Rien n’a été enregistré&#xa0;: la section Monitor «&#xa0;%1&#xa0;» dans %2 donne son gamma à l’écran et est aussi celle de %3, donc le serveur X appliquerait le gamma deux fois à %3, qui ne montrerait alors pas ce qui a été enregistré. Faites nommer une autre section Monitor par l’entrée Monitor de la section Screen, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Option &quot;Monitor-%1&quot; in %2 has no value</source>
        <translation>l’option «&#xa0;Monitor-%1&#xa0;» de %2 n’a pas de valeur</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: Option &quot;Monitor-%1&quot; in %2 has no value, so the X server gives %1 no Monitor section at all. Give the option the name of a Monitor section, or remove it, then save again.</source>
        <translation>Rien n’a été enregistré pour %1&#xa0;: Option «&#xa0;Monitor-%1&#xa0;» dans %2 n’a pas de valeur, donc le serveur X ne donne aucune section Monitor à %1. Donnez à l’option le nom d’une section Monitor, ou retirez-la, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>the X server reads at most 64 configuration files, and would not read %1</source>
        <translation>le serveur X lit au plus 64 fichiers de configuration et ne lirait pas %1</translation>
    </message>
    <message>
        <source>Nothing was saved for %1: the X server reads at most 64 configuration files, and with those in %2 it would not read %3, or a later one no longer. Remove a snippet you do not need, then save again.</source>
        <translation>Rien n’a été enregistré pour %1&#xa0;: le serveur X lit au plus 64 fichiers de configuration, et avec ceux de %2 il ne lirait pas %3, ou plus un fichier suivant. Retirez un fichier dont vous n’avez pas besoin, puis enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Saved the gamma of each display to %1.</source>
        <translation>Gamma de chaque écran enregistré dans %1.</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1…</source>
        <translation>En attente d’autorisation pour enregistrer %1…</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 for %2 to %3…</source>
        <translation>En attente de l’autorisation d’enregistrer %1 pour %2 dans %3…</translation>
    </message>
    <message>
        <source>Waiting for authorisation to save %1 to %2…</source>
        <translation>En attente d’autorisation pour enregistrer %1 dans %2…</translation>
    </message>
    <message>
        <source>Nothing was saved: the authorisation was cancelled.</source>
        <translation>Rien n’a été enregistré&#xa0;: l’autorisation a été annulée.</translation>
    </message>
    <message>
        <source>Nothing was saved: you are not authorised to change the X server&apos;s configuration.</source>
        <translation>Rien n’a été enregistré&#xa0;: vous n’êtes pas autorisé à modifier la configuration du serveur X.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password.</source>
        <translation>Rien n’a été enregistré&#xa0;: aucun agent d’authentification n’est lancé pour demander le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>Nothing was saved: no authentication agent is running to ask for an administrator&apos;s password. Start your desktop&apos;s authentication agent and save again, or start the program with sudo gammatune.</source>
        <translation>Rien n’a été enregistré&#xa0;: aucun agent d’authentification n’est lancé pour demander le mot de passe d’un administrateur. Lancez l’agent d’authentification de votre bureau et enregistrez de nouveau, ou lancez le programme avec sudo gammatune.</translation>
    </message>
    <message>
        <source>There was some problem with %1: pkexec could not run the save helper: &quot;%2&quot;.</source>
        <translation>Il y a eu un problème avec %1&#xa0;: pkexec n’a pas pu exécuter l’assistant d’enregistrement&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper was ended by a signal.</source>
        <translation>Il y a eu un problème avec %1&#xa0;: l’assistant d’enregistrement a été arrêté par un signal.</translation>
    </message>
    <message>
        <source>There was some problem with %1: the save helper ended with exit status %2 without telling what it did.</source>
        <translation>Il y a eu un problème avec %1&#xa0;: l’assistant d’enregistrement s’est terminé avec le code de sortie %2 sans dire ce qu’il a fait.</translation>
    </message>
    <message>
        <source>%1 and %2 take the screen&apos;s Monitor section &quot;%3&quot; and are to show different gammas</source>
        <translation>%1 et %2 prennent la section Monitor « %3 » de l’écran et doivent afficher des gammas différents</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 gives the screen its gamma and is also the own section of %3 and of %4, so the X server gives both the same gamma twice, and no Gamma line there lets them show different ones. Give %3 a Monitor section of its own, named in the Device section with Option &quot;Monitor-%3&quot;, then save again.</source>
        <translation>Rien n’a été enregistré : la section Monitor « %1 » de %2 donne son gamma à l’écran et est aussi la section propre de %3 et de %4 ; le serveur X leur applique donc deux fois le même gamma, et aucune ligne Gamma à cet endroit ne leur permet d’en afficher de différents. Donnez à %3 une section Monitor à elle, nommée dans la section Device par Option « Monitor-%3 », puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>the window works on the X screen %1, and Save keeps the first screen&apos;s gamma alone</source>
        <translation>la fenêtre travaille sur l’écran X %1, et Enregistrer ne garde que le gamma du premier écran</translation>
    </message>
    <message>
        <source>Nothing was saved: the window works on the X screen %1, and Save keeps the gamma of the first X screen alone, as the sections of the other screens&apos; monitors are not told apart from the first one&apos;s. The gamma set here lasts for this session; start the window on the first screen to save its gamma.</source>
        <translation>Rien n’a été enregistré : la fenêtre travaille sur l’écran X %1, et Enregistrer ne garde que le gamma du premier écran X, car les sections des moniteurs des autres écrans ne sont pas distinguées de celles du premier. Le gamma réglé ici vaut pour cette session ; ouvrez la fenêtre sur le premier écran pour enregistrer son gamma.</translation>
    </message>
    <message>
        <source>Saving needs root: start the program with %1.</source>
        <translation>L’enregistrement nécessite root&#xa0;: lancez le programme avec %1.</translation>
    </message>
    <message>
        <source>the Monitor section &quot;%1&quot; is also taken on the X screen &quot;%2&quot;</source>
        <translation>la section Monitor « %1 » est aussi prise sur l’écran X « %2 »</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the monitor of the X screen &quot;%3&quot;, so a Gamma there would change that screen too.</source>
        <translation>Rien n’a été enregistré : la section Monitor « %1 » de %2 est aussi le moniteur de l’écran X « %3 » ; une ligne Gamma à cet endroit changerait donc aussi cet écran.</translation>
    </message>
    <message>
        <source>Nothing was saved: the Monitor section &quot;%1&quot; in %2 is also the one the output %4 of the X screen &quot;%3&quot; takes, so a Gamma there would change that screen too.</source>
        <translation>Rien n’a été enregistré : la section Monitor « %1 » de %2 est aussi celle que prend la sortie %4 de l’écran X « %3 » ; une ligne Gamma à cet endroit changerait donc aussi cet écran.</translation>
    </message>
    <message>
        <source>Give each X screen&apos;s monitors sections of their own, named in each screen&apos;s Device section with Option &quot;Monitor-&lt;output&gt;&quot;, then save again.</source>
        <translation>Donnez aux moniteurs de chaque écran X des sections à eux, nommées dans la section Device de chaque écran par Option « Monitor-&lt;sortie&gt; », puis enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>So that every other output keeps the gamma it shows, its own Monitor section got the gamma it needs, in %1.</source>
        <translation>Pour que chaque autre sortie garde le gamma qu’elle affiche, sa propre section Monitor a reçu le gamma qu’il lui faut, dans %1.</translation>
    </message>
</context>
<context>
    <name>StatusText</name>
    <message>
        <source>red %1, green %2, blue %3</source>
        <translation>rouge %1, vert %2, bleu %3</translation>
    </message>
    <message>
        <source>xgamma is not installed; it comes with the Debian package x11-xserver-utils.</source>
        <translation>xgamma n’est pas installé&#xa0;; il est fourni par le paquet Debian x11-xserver-utils.</translation>
    </message>
    <message>
        <source>xgamma cannot open the display that DISPLAY names.</source>
        <translation>xgamma ne peut pas ouvrir l’écran que désigne DISPLAY.</translation>
    </message>
    <message>
        <source>Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.</source>
        <translation>Les écrans sans l’extension XFree86-VidModeExtension, comme Xvfb, VNC et la plupart des écrans distants, n’ont pas de gamma réglable.</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: xgamma says &quot;%1&quot; (exit status %2).</source>
        <translation>Le gamma de cet écran ne peut être ni lu ni modifié&#xa0;: xgamma indique «&#xa0;%1&#xa0;» (code de sortie %2).</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here. Use the desktop&apos;s own colour settings instead.</source>
        <translation>Ceci est une session Wayland&#xa0;: le compositeur Wayland gère le gamma de l’écran, et xgamma n’a ici aucun effet. Utilisez plutôt les réglages de couleur de votre bureau.</translation>
    </message>
    <message>
        <source>The display&apos;s gamma is %1. Each slider applies its value at once.</source>
        <translation>Le gamma de l’écran est %1. Chaque curseur applique sa valeur aussitôt.</translation>
    </message>
    <message>
        <source>Your login applies the gamma kept in %1.</source>
        <translation>Votre connexion applique le gamma conservé dans %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it is not taken as your login entry.</source>
        <translation>%1 n’est pas un fichier ordinaire&#xa0;; il n’est donc pas pris comme votre entrée de connexion.</translation>
    </message>
    <message>
        <source>xgamma ran, but on Wayland the compositor owns the display&apos;s gamma: nothing changed.</source>
        <translation>xgamma a été lancé, mais sous Wayland le compositeur gère le gamma de l’écran&#xa0;: rien n’a changé.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied.</source>
        <translation>Gamma rouge %1 appliqué.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied.</source>
        <translation>Gamma vert %1 appliqué.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied.</source>
        <translation>Gamma bleu %1 appliqué.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue.</source>
        <translation>Gamma %1 appliqué au rouge, au vert et au bleu.</translation>
    </message>
    <message>
        <source>Nothing was changed: in a Wayland session the compositor owns the display&apos;s gamma, so xgamma at login would change nothing. Use the desktop&apos;s own colour settings instead.</source>
        <translation>Rien n’a été modifié&#xa0;: dans une session Wayland, le compositeur gère le gamma de l’écran, et xgamma à la connexion ne changerait donc rien. Utilisez plutôt les réglages de couleur de votre bureau.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: your home folder cannot be found.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: votre dossier personnel est introuvable.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create the folder %1: %2.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot create a file in %1: %2.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: impossible de créer un fichier dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot write %1: %2.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: impossible d’écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot move %1 to %2: %3.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: impossible de déplacer %1 vers %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Your login entry was not changed: cannot remove %1: %2.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée&#xa0;: impossible de supprimer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Your login entry was not changed.</source>
        <translation>Votre entrée de connexion n’a pas été modifiée.</translation>
    </message>
    <message>
        <source>Your login will apply %1: written to %2.</source>
        <translation>Votre connexion appliquera %1&#xa0;: écrit dans %2.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma: removed %1.</source>
        <translation>Votre connexion n’applique plus de gamma&#xa0;: %1 supprimé.</translation>
    </message>
    <message>
        <source>Running as root, so nothing was changed: the entry would be root&apos;s own, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Le programme tourne en tant que root, rien n’a donc été modifié&#xa0;: l’entrée serait celle de root, pas la vôtre. Lancez gammatune sans sudo pour conserver votre gamma pour votre connexion.</translation>
    </message>
    <message>
        <source>Your login will apply %1 to %2: written to %3.</source>
        <translation>Votre connexion appliquera %1 à %2&#xa0;: écrit dans %3.</translation>
    </message>
    <message>
        <source>All displays</source>
        <translation>Tous les écrans</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>an output&apos;s name, then its monitor&apos;s</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (primary)</source>
        <translation>%1 (principal)</translation>
    </message>
    <message>
        <source>The sliders set all displays again, %1. Each slider applies its value at once.</source>
        <translation>Les curseurs règlent de nouveau tous les écrans, %1. Chaque curseur applique sa valeur aussitôt.</translation>
    </message>
    <message>
        <source>The gamma of %1 could not be set: %2.</source>
        <translation>Le gamma de %1 n’a pas pu être réglé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Red gamma %1 applied to %2.</source>
        <translation>Gamma rouge %1 appliqué à %2.</translation>
    </message>
    <message>
        <source>Green gamma %1 applied to %2.</source>
        <translation>Gamma vert %1 appliqué à %2.</translation>
    </message>
    <message>
        <source>Blue gamma %1 applied to %2.</source>
        <translation>Gamma bleu %1 appliqué à %2.</translation>
    </message>
    <message>
        <source>Gamma %1 applied to red, green and blue of %2.</source>
        <translation>Gamma %1 appliqué au rouge, au vert et au bleu de %2.</translation>
    </message>
    <message>
        <source>%1 is off or unplugged; the sliders are back on all displays, %2.</source>
        <translation>%1 est éteint ou débranché&#xa0;; les curseurs sont revenus à tous les écrans, %2.</translation>
    </message>
    <message>
        <source>Only one display is on now; the sliders are back on all displays, %1.</source>
        <translation>Un seul écran est allumé désormais&#xa0;; les curseurs sont revenus à tous les écrans, %1.</translation>
    </message>
    <message>
        <source>Your login no longer applies a gamma to %1; %2 keeps what it applies to the other displays.</source>
        <translation>Votre connexion n’applique plus de gamma à %1&#xa0;; %2 garde ce qu’elle applique aux autres écrans.</translation>
    </message>
    <message>
        <source>Apply at login is off: running as root, it would write root&apos;s own entry, not yours. Start gammatune without sudo to keep your gamma for your login.</source>
        <translation>Appliquer à la connexion est désactivé : en tant que root, l’entrée serait celle de root, pas la vôtre. Lancez gammatune sans sudo pour garder votre gamma à votre connexion.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000. Save and Apply at login stay off for %1 until a slider sets its gamma.</source>
        <translation>Le gamma de %1 ne peut pas être lu ; les curseurs montrent la valeur neutre 1,000. Enregistrer et Appliquer à la connexion restent désactivés pour %1 jusqu’à ce qu’un curseur règle son gamma.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma (a calibration curve, or a brightness other than 1); the sliders show the nearest gamma, %2. Save and Apply at login stay off for %1 until a slider sets a plain gamma, as they would keep the gamma without the rest of the curve.</source>
        <translation>La courbe de gamma de %1 n’est pas un gamma simple (une courbe d’étalonnage, ou une luminosité autre que 1) ; les curseurs montrent le gamma le plus proche, %2. Enregistrer et Appliquer à la connexion restent désactivés pour %1 jusqu’à ce qu’un curseur règle un gamma simple, car ils garderaient le gamma sans le reste de la courbe.</translation>
    </message>
    <message>
        <source>Undone: %1 applied again.</source>
        <translation>Annulé&#xa0;: %1 de nouveau appliqué.</translation>
    </message>
    <message>
        <source>Redone: %1 applied again.</source>
        <translation>Rétabli&#xa0;: %1 de nouveau appliqué.</translation>
    </message>
    <message>
        <source>Undone: %1 applied to %2 again.</source>
        <translation>Annulé&#xa0;: %1 de nouveau appliqué à %2.</translation>
    </message>
    <message>
        <source>Redone: %1 applied to %2 again.</source>
        <translation>Rétabli&#xa0;: %1 de nouveau appliqué à %2.</translation>
    </message>
    <message>
        <source>%1 is on again; the sliders still set all displays, %2. Choose %1 under Display to set it alone.</source>
        <translation>%1 est de nouveau allumé&#xa0;; les curseurs règlent toujours tous les écrans, %2. Choisissez %1 sous Écran pour le régler seul.</translation>
    </message>
    <message>
        <source>Several displays are on again; the sliders still set all displays, %1. Choose one under Display to set it alone.</source>
        <translation>Plusieurs écrans sont de nouveau allumés&#xa0;; les curseurs règlent toujours tous les écrans, %1. Choisissez-en un sous Écran pour le régler seul.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range. Save and Apply at login stay off for %1 until then: the X server and xgamma take a gamma from %5 to %6 only.</source>
        <translation>%1 montre %2, hors de la plage des curseurs de %3 à %4&#xa0;; ils montrent la valeur la plus proche qu’ils atteignent, et un déplacement ramène %1 dans cette plage. Enregistrer et Appliquer à la connexion restent désactivés pour %1 d’ici là&#xa0;: le serveur X et xgamma ne prennent qu’un gamma de %5 à %6.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach, and a move brings %1 into that range.</source>
        <translation>%1 montre %2, hors de la plage des curseurs de %3 à %4&#xa0;; ils montrent la valeur la plus proche qu’ils atteignent, et un déplacement ramène %1 dans cette plage.</translation>
    </message>
    <message>
        <source>%1 shows %2. Each slider applies its value to %1 alone.</source>
        <translation>%1 montre %2. Chaque curseur applique sa valeur à %1 seul.</translation>
    </message>
    <message>
        <source>%1 shows another gamma, %2.</source>
        <translation>%1 montre un autre gamma, %2.</translation>
    </message>
    <message>
        <source>A move gives every display the sliders&apos; gamma.</source>
        <translation>Un déplacement donne à chaque écran le gamma des curseurs.</translation>
    </message>
    <message>
        <source>Save and Apply at login stay off until then: they could not keep a curve that is no plain gamma.</source>
        <translation>Enregistrer et Appliquer à la connexion restent désactivés d’ici là&#xa0;: ils ne pourraient pas garder une courbe qui n’est pas un simple gamma.</translation>
    </message>
    <message>
        <source>%1 was ended by signal %2 (%3)</source>
        <translation>%1 a été arrêté par le signal %2 (%3)</translation>
    </message>
    <message>
        <source>%1 ended with exit status %2</source>
        <translation>%1 s’est terminé avec le code de sortie %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer within %n s and was stopped</source>
        <translation>
            <numerusform>%1 n’a pas répondu en %n s et a été arrêté</numerusform>
            <numerusform>%1 n’a pas répondu en %n s et a été arrêté</numerusform>
        </translation>
    </message>
    <message>
        <source>how %1 ended cannot be known: %2</source>
        <translation>impossible de savoir comment %1 s’est terminé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n’a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>This display&apos;s gamma cannot be read or changed: %1.</source>
        <translation>Le gamma de cet écran ne peut être ni lu ni modifié&#xa0;: %1.</translation>
    </message>
    <message>
        <source>This is a Wayland session: the Wayland compositor owns the display&apos;s gamma, and xgamma has no effect here.</source>
        <translation>Ceci est une session Wayland&#xa0;: le compositeur Wayland gère le gamma de l’écran, et xgamma n’a ici aucun effet.</translation>
    </message>
    <message>
        <source>xgamma failed: %1.</source>
        <translation>Échec de xgamma&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The gamma of %1 cannot be read; the sliders show the neutral 1.000.</source>
        <translation>Le gamma de %1 ne peut pas être lu&#xa0;; les curseurs montrent la valeur neutre 1,000.</translation>
    </message>
    <message>
        <source>The gamma curve of %1 is no plain gamma; the sliders show the nearest gamma, %2.</source>
        <translation>La courbe de gamma de %1 n’est pas un simple gamma&#xa0;; les curseurs montrent le gamma le plus proche, %2.</translation>
    </message>
    <message>
        <source>%1 shows %2, beyond the sliders&apos; range of %3 to %4; they show the nearest they reach.</source>
        <translation>%1 montre %2, au-delà de la plage des curseurs de %3 à %4&#xa0;; ils montrent la valeur la plus proche qu’ils atteignent.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives it to %1 again each time %1 is plugged in or turned on in your session.</source>
        <translation>Le gardien que lance l’entrée le redonne à %1 chaque fois que %1 est branché ou allumé dans votre session.</translation>
    </message>
    <message>
        <source>The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login.</source>
        <translation>Le gardien que lance l’entrée redonne à chaque moniteur branché ou allumé dans votre session ce qu’il montrait quand vous avez appuyé sur Appliquer à la connexion.</translation>
    </message>
    <message>
        <source>Your login entry %1 runs %2, which is not there any more: your login applies no gamma, and the entry hides the system&apos;s entry of the same name. Press Apply at login to have it run this program instead, or Don&apos;t apply at login to remove it.</source>
        <translation>Votre entrée de connexion %1 lance %2, qui n’existe plus&#xa0;: votre connexion n’applique aucun gamma, et l’entrée masque celle du système du même nom. Appuyez sur «&#xa0;Appliquer à la connexion&#xa0;» pour qu’elle lance plutôt ce programme, ou sur «&#xa0;Ne pas appliquer à la connexion&#xa0;» pour la supprimer.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma since; the sliders follow what the monitors show now.</source>
        <translation>Un autre programme avait changé le gamma entre-temps&#xa0;; les curseurs suivent ce que les écrans montrent maintenant.</translation>
    </message>
    <message>
        <source>Another program had changed the gamma of %1 since; the sliders follow what it shows now.</source>
        <translation>Un autre programme avait changé le gamma de %1 entre-temps&#xa0;; les curseurs suivent ce qu’il montre maintenant.</translation>
    </message>
</context>
<context>
    <name>WaylandText</name>
    <message>
        <source>Starting the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>Démarrage du gardien, qui tient le gamma de chaque moniteur dans cette session Wayland…</translation>
    </message>
    <message>
        <source>Waiting for the keeper, which holds each monitor&apos;s gamma in this Wayland session…</source>
        <translation>En attente du gardien, qui tient le gamma de chaque moniteur dans cette session Wayland…</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: XDG_RUNTIME_DIR is not set, or is not a folder that only you can reach, so the keeper of this Wayland session has no safe place for its socket.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: XDG_RUNTIME_DIR n’est pas défini, ou n’est pas un dossier que vous seul pouvez atteindre, donc le gardien de cette session Wayland n’a pas d’endroit sûr pour son socket.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper&apos;s socket %1 is served by another user, so the window does not use it.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: le socket %1 du gardien est servi par un autre utilisateur, donc la fenêtre ne l’utilise pas.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper (gammatune --keep), which holds it in this Wayland session, could not be started.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: le gardien (gammatune --keep), qui le tient dans cette session Wayland, n’a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: le gardien s’est arrêté avant d’avoir pu être joint.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the keeper ended before it could be reached. Run gammatune --keep in a terminal to see why.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: le gardien s’est arrêté avant d’avoir pu être joint. Lancez gammatune --keep dans un terminal pour voir pourquoi.</translation>
    </message>
    <message>
        <source>The gamma cannot be changed: the window cannot connect to the keeper&apos;s socket %1.</source>
        <translation>Le gamma ne peut pas être changé&#xa0;: la fenêtre ne peut pas se connecter au socket %1 du gardien.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off.</source>
        <translation>Ce bureau n’offre aux programmes aucun moyen de régler le gamma, donc les commandes sont désactivées.</translation>
    </message>
    <message>
        <source>This desktop offers programs no way to set the gamma, so the controls are off. GNOME and KDE Plasma take a colour profile for each monitor instead: set one in the desktop&apos;s own display settings.</source>
        <translation>Ce bureau n’offre aux programmes aucun moyen de régler le gamma, donc les commandes sont désactivées. GNOME et KDE Plasma prennent plutôt un profil de couleur pour chaque moniteur&#xa0;: choisissez-en un dans les réglages d’affichage du bureau.</translation>
    </message>
    <message>
        <source>%1 has no gamma table that the compositor lets programs set: its controls are off.</source>
        <translation>%1 n’a pas de table de gamma que le compositeur laisse régler aux programmes&#xa0;: ses commandes sont désactivées.</translation>
    </message>
    <message>
        <source>%1 holds the gamma of %2, so its controls are off: end that program to change it here.</source>
        <translation>%1 tient le gamma de %2, donc ses commandes sont désactivées&#xa0;: arrêtez ce programme pour le changer ici.</translation>
    </message>
    <message>
        <source>Another program, such as a night-light tool, holds the gamma of %1, so its controls are off: end that program to change it here.</source>
        <translation>Un autre programme, comme un outil de lumière nocturne, tient le gamma de %1, donc ses commandes sont désactivées&#xa0;: arrêtez ce programme pour le changer ici.</translation>
    </message>
    <message>
        <source>The compositor took the gamma of %1 back, so its controls are off.</source>
        <translation>Le compositeur a repris le gamma de %1, donc ses commandes sont désactivées.</translation>
    </message>
    <message>
        <source>The keeper holds no monitor&apos;s gamma: the compositor shows no output.</source>
        <translation>Le gardien ne tient le gamma d’aucun moniteur&#xa0;: le compositeur ne montre aucune sortie.</translation>
    </message>
    <message>
        <source>The keeper holds the gamma of %1: the sliders set it live.</source>
        <translation>Le gardien tient le gamma de %1&#xa0;: les curseurs le règlent en direct.</translation>
    </message>
    <message>
        <source>The sliders show and set %1: %2.</source>
        <translation>Les curseurs montrent et règlent %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it knows no such output now.</source>
        <translation>Le gardien n’a pas changé %1&#xa0;: il ne connaît pas cette sortie maintenant.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it does not hold that output&apos;s gamma.</source>
        <translation>Le gardien n’a pas changé %1&#xa0;: il ne tient pas le gamma de cette sortie.</translation>
    </message>
    <message>
        <source>The keeper did not change %1: it takes only gammas from %2 to %3.</source>
        <translation>Le gardien n’a pas changé %1&#xa0;: il ne prend que des gammas de %2 à %3.</translation>
    </message>
    <message>
        <source>The keeper did not understand the window&apos;s change.</source>
        <translation>Le gardien n’a pas compris le changement de la fenêtre.</translation>
    </message>
    <message>
        <source>The keeper has ended: the compositor gave each monitor its original gamma back.</source>
        <translation>Le gardien s’est arrêté&#xa0;: le compositeur a rendu à chaque moniteur son gamma d’origine.</translation>
    </message>
    <message>
        <source>The keeper has ended, and the compositor gave its original gamma back to %1.</source>
        <translation>Le gardien s’est arrêté, et le compositeur a rendu son gamma d’origine à %1.</translation>
    </message>
    <message>
        <source>The controls are off until a keeper runs again (gammatune --keep, which your login starts after Apply at login).</source>
        <translation>Les commandes sont désactivées jusqu’à ce qu’un gardien tourne à nouveau (gammatune --keep, que votre connexion lance après Appliquer à la connexion).</translation>
    </message>
    <message>
        <source>Save writes the X server&apos;s configuration, which this Wayland session does not read, so it stays off: Apply at login keeps the gamma for your next login instead.</source>
        <translation>Enregistrer écrit la configuration du serveur X, que cette session Wayland ne lit pas, donc il reste désactivé&#xa0;: Appliquer à la connexion garde plutôt le gamma pour votre prochaine connexion.</translation>
    </message>
</context>
<context>
    <name>shell::CalibrationView</name>
    <message>
        <source>Calibration view</source>
        <translation>Vue d’étalonnage</translation>
    </message>
    <message>
        <source>Move the gamma until the lines and the solid grey of a patch look the same; its label is the display&apos;s gamma.</source>
        <translation>Déplacez le gamma jusqu’à ce que les lignes et le gris uni d’un carré se ressemblent&#xa0;; son étiquette est le gamma de l’écran.</translation>
    </message>
</context>
<context>
    <name>shell::GammaField</name>
    <message>
        <source>This field takes a decimal number from %1 to %2.</source>
        <translation>Ce champ prend un nombre décimal de %1 à %2.</translation>
    </message>
</context>
</TS>
