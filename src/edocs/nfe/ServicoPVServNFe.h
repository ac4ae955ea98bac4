#pragma once
// The NF-e of one service invoice (serv): built from the service query, signed, validated
// against the layout 4.00 schema and archived (XML_AUTOMATICO and conf_dir_arq_xml, key and
// Id written to its nfeserv row); transmitted with the row locked, so two stations never send
// it at once; every answer matched to the note by its key and recorded with the note's own
// protocol; the authorised note archived with its protocol (nfeProc), its DANFE printed and
// saved as PDF, and the invoice settled through the invoicing module's service settlement.
// Progress and results go to OnMensagem (kinds 0 information, 1 error, 3 success); every
// failure is an exception in the system's words and records nothing the authority did not say.
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/NotaNFe.h"
#include "edocs/xml/ArmazemCertificados.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>

class IServicoSefazNFe;
struct TDadosDanfe;
struct TProtocoloNFe;

class TServicoPVServNFe {
public:
    // The INI file defaults to the program's.
    explicit TServicoPVServNFe(QString arquivoIni = QString());
    ~TServicoPVServNFe();

    // The company's NF-e settings and the INI (unknown codes raise).
    void Configurar();
    void GerarXML();
    void Enviar();
    void Imprimir();
    void Consultar();
    void Efetivar();
    void Notificar(const QString &texto, int tipo);

    int CodigoServico = 0;   // serv.servcod, set before every operation
    std::function<void(const QString &texto, int tipo)> OnMensagem;

    void DefinirArmazemCertificados(TArmazemCertificados armazem) { m_armazem = std::move(armazem); }
    // The authority's services (default: the INI's WebService/URL or the shipped list).
    void DefinirServicoSefaz(IServicoSefazNFe *servico) { m_servico = servico; }
    using TImpressoraDanfe = std::function<void(const TNotaNFe &, const TDadosDanfe &, int copias)>;
    void DefinirImpressoraDanfe(TImpressoraDanfe impressora) { m_impressora = std::move(impressora); }

    const QList<TNotaNFe> &notas() const { return m_notas; }
    const TConfiguracaoNFe &configuracao() const { return m_cfg; }

private:
    void PreencherNFe();
    void GravarXML();
    void gravarProtocolo(const TNotaNFe &nota, const TProtocoloNFe &p, const QString &recibo);
    IServicoSefazNFe *servico();
    QString pastaMes(const QDate &emissao) const;

    QString m_ini;
    TConfiguracaoNFe m_cfg;
    std::optional<TArmazemCertificados> m_armazem;
    QList<TNotaNFe> m_notas;
    IServicoSefazNFe *m_servico = nullptr;
    std::unique_ptr<IServicoSefazNFe> m_servicoIni;
    TImpressoraDanfe m_impressora;
};

// The day's log of the service NF-e window: yyyy_mm_dd.log in the "nfe-servico-log" folder of
// the user's data folder.
QString ArquivoLogNFeServico(const QDate &dia);
