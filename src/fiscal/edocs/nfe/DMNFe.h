#pragma once
// The counter NF-e: checks the invoices chosen in the caller's list, reads them with the
// source query, fills one note each, writes, signs and validates every note against the
// layout 4.00 schema, and only when all of them pass records their Ids and archives their
// XML. Every question, step and answer goes to the observer; the module shows nothing.
#include "fiscal/edocs/nfe/ConfiguracaoNFe.h"
#include "fiscal/edocs/nfe/NotaNFe.h"
#include "fiscal/edocs/xml/ArmazemCertificados.h"

#include <QList>
#include <optional>

class IObserverNFE;
class TDataSet;

class TDMNFe {
public:
    // Configures itself at once (Configurar); the INI file defaults to the program's.
    explicit TDMNFe(QString arquivoIni = QString(), IObserverNFE *observador = nullptr);

    void Configurar();
    void DefinirObservador(IObserverNFE *observador) { m_observador = observador; }
    // Where the certificates come from (default: this workstation's folder and password).
    void DefinirArmazemCertificados(TArmazemCertificados armazem) { m_armazem = std::move(armazem); }

    // The checks before generation (messages 9, 1, 2, 3 through the observer).
    bool ValidarSelecao(TDataSet &lista, int tipoEmissao, const QString &justificativa);
    // Builds, signs, validates and archives the notes of the rows marked "X".
    bool GerarNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL);
    // Fills the notes of the marked rows (none kept when one fails).
    void PreencherNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia,
                      bool mostrarSQL);
    // Writes, signs and validates every filled note; raises with the first note's errors.
    void GerarAssinarValidar();

    const QList<TNotaNFe> &notas() const { return m_notas; }
    const TConfiguracaoNFe &configuracao() const { return m_cfg; }
    TConfiguracaoNFe &configuracao() { return m_cfg; }

private:
    void avisar(const QString &texto);
    void log(const QString &texto);
    void GravarXMLNFe(TDataSet &lista, int tipoEmissao);

    QString m_ini;
    IObserverNFE *m_observador = nullptr;
    TConfiguracaoNFe m_cfg;
    std::optional<TArmazemCertificados> m_armazem;
    QList<TNotaNFe> m_notas;
};

// The month folders of the automatic XML archive.
QString NomeMesArquivoNFe(int mes);
