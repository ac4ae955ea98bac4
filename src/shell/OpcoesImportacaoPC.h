#pragma once
// The five imports of the LAN import service: the option's caption, the command and the
// source sent, and the kind of data line the service then sends.
#include <QList>
#include <QString>

struct TOpcaoImportacaoPC {
    QString legenda;
    QString comando;
    QString origem;
    QString registro;   // data lines "@<registro>\t..." accepted for this option
};

const QList<TOpcaoImportacaoPC> &OpcoesImportacaoPC();
