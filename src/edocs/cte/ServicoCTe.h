#pragma once
// The one object through which the program acts on CT-e at the authority: it invoices
// (numbers and bills), builds, checks, signs and saves the documents, transmits them,
// queries them and records the authorisation, prints the DACTE and cancels. It works on a
// list of CT-e codes; progress and errors go to one listener (kind 0 information, 1 error,
// 3 success). Without a listener an error raises with the same text; the other lines are
// dropped.
#include "edocs/cte/ConfiguracaoCTe.h"
#include "edocs/cte/DocumentoCTe.h"
#include "edocs/xml/ArmazemCertificados.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class IServicoSefazCTe;

using TNotificacaoCTe = std::function<void(const QString &texto, int tipo)>;

class TServicoCTe {
public:
    TServicoCTe();
    ~TServicoCTe();

    TNotificacaoCTe AoNotificar;

    // Reads the logged company's settings; a failure goes to the listener as an error.
    void Configurar();
    void AdicionarCTe(int ctecod) { m_codigos << QString::number(ctecod); }
    void LimparCTes() { m_codigos.clear(); }

    bool GerarXML();
    void Enviar();
    void Consultar();
    // The DACTE of each listed CT-e as a PDF beside its XML; the files written.
    QStringList Imprimir();
    void Cancelar(int ctecod, const QString &justificativa);

    void Notificar(const QString &texto, int tipo);
    static QString NomeArquivoXML(const QString &chave);

    // The document of one CT-e, filled from the database (raises the load messages).
    TDocumentoCTe CarregarCTe(int ctecod);

    // Where certificates, the authority and its address come from (defaults: the
    // workstation's store, the client of the INI's "CTe/URL").
    void DefinirArmazemCertificados(TArmazemCertificados a) { m_armazem = std::move(a); }
    void DefinirServicoSefaz(IServicoSefazCTe *s) { m_servico = s; }
    void DefinirArquivoIni(const QString &arquivo) { m_ini = arquivo; }

    const std::optional<TConfiguracaoCTe> &configuracao() const { return m_cfg; }
    // The settings, or the missing-configuration error when Configurar failed.
    const TConfiguracaoCTe &cfg() const;
    TArmazemCertificados &armazem();
    IServicoSefazCTe *servico();
    // The signed file of the CT-e (its folder of the emission month).
    QString ArquivoXML(const QString &chave, const QDate &emissao) const;

private:
    struct Gerado {
        int ctecod = 0;
        QString chave;
        QByteArray xml;
    };
    void ConsultarCTe(int ctecod);
    void GravarProtocolo(int ctecod, const QString &protocolo, int cStat, const QDateTime &recebimento, const QString &motivo);

    QStringList m_codigos;
    QList<Gerado> m_documentos;
    std::optional<TConfiguracaoCTe> m_cfg;
    QString m_erroConfiguracao;
    std::optional<TArmazemCertificados> m_armazem;
    IServicoSefazCTe *m_servico = nullptr;
    std::unique_ptr<IServicoSefazCTe> m_servicoIni;
    QString m_ini;
};
