#pragma once
// The printers a text-mode print can go to: the printers registered for the company's
// network (table impressora, by name) followed by the queues installed on this machine.
#include <QList>
#include <QString>
#include <QStringList>

struct TImpressoraTexto {
    QString nome;    // as the user sees it
    QString porta;   // the CUPS queue the text is written to
};

// The machine's queues as the platform lists them now (QPrinterInfo).
QStringList ImpressorasDaMaquina();

// The registered rows in name order, then the machine's queues in the given order (each is
// its own port).
QList<TImpressoraTexto> ListarImpressoras(const QStringList &daMaquina = ImpressorasDaMaquina());
