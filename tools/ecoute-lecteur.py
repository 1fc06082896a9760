#!/usr/bin/python3
"""Prints what a screen reader is told by a running program through the desktop's accessibility bus
(AT-SPI): the keyboard's moves, the notifications shown, the objects made and gone, the states and
texts changed, each with its object's role and name as a reader reads them.

Run it in the same session bus as the program, the bus's launcher started and the program started
after it with its bridge on, for instance:

  dbus-run-session -- sh -c '/usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1; tools/ecoute-lecteur.py tarnelio > ecoute.txt & sleep 1;
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 build/tarnelio'

The first argument, when given, keeps only the events of the programs whose name contains it.
"""

import sys

import pyatspi

FILTRE = sys.argv[1].lower() if len(sys.argv) > 1 else ""
GENRES = [
    "focus:",
    "object:state-changed",
    "object:children-changed",
    "object:property-change:accessible-name",
    "object:property-change:accessible-description",
    "object:text-changed",
    "object:text-selection-changed",
    "window:activate",
]


def decrire(objet):
    try:
        return "%s %r" % (objet.getRoleName(), objet.name)
    except Exception as erreur:  # the object went before it was read
        return "? (%s)" % type(erreur).__name__


def recevoir(evenement):
    try:
        programme = evenement.host_application.name if evenement.host_application else ""
    except Exception:
        programme = ""
    if FILTRE and FILTRE not in programme.lower():
        return
    texte = "%s detail=%s,%s source=%s" % (evenement.type, evenement.detail1, evenement.detail2,
                                          decrire(evenement.source))
    if evenement.type.startswith("object:children-changed") and evenement.any_data is not None:
        texte += " child=%s" % decrire(evenement.any_data)
    print(texte, flush=True)


pyatspi.Registry.registerEventListener(recevoir, *GENRES)
pyatspi.Registry.start()
