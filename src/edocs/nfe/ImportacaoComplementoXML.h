#pragma once
// An entry complement read from the supplier's NF-e file. The whole file is read and checked
// first (signature, authorisation of this very key, not yet recorded, supplier registered,
// destined to the logged company, every product known among the base invoice's items); the
// complement being typed changes only when everything passed, and then all at once.
#include "sales/invoicing/ComplementoNF.h"

#include <QByteArray>
#include <functional>

// One line of the process log: kind 0 black (steps), 1 red (errors), 3 green (matches).
using TRegistroImportacaoXML = std::function<void(const QString &texto, int tipo)>;

class TImportacaoComplementoXML {
public:
    explicit TImportacaoComplementoXML(TRegistroImportacaoXML registrar) : m_registrar(std::move(registrar)) {}

    // The complement must already name its party, base invoice and operation (the window
    // checks them before asking for the file). False when the file was refused (said in red).
    bool Importar(const QByteArray &xml, TDadosComplemento &dados);

private:
    void registrar(const QString &texto, int tipo) const
    {
        if (m_registrar) m_registrar(texto, tipo);
    }
    TRegistroImportacaoXML m_registrar;
};

// Installs the import behind the complement window's "&Importar XML" (file dialog, process log).
void RegistrarImportacaoComplementoXML();
