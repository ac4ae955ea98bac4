#pragma once
// The counter NF-e: checks the invoices chosen in the caller's list, reads them with the
// source query, fills one note each, writes, signs and validates every note against the
// layout 4.00 schema, and only when all of them pass records their Ids and archives their
// XML. Every question, step and answer goes to the observer; the module shows nothing.
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "edocs/nfe/NotaNFe.h"
#include "edocs/xml/ArmazemCertificados.h"

#include <QList>
#include <functional>
#include <memory>
#include <optional>

class IObserverNFE;
class IServicoSefazNFe;
struct TDadosDanfe;
struct TProtocoloNFe;
class TDataSet;

class TDMNFe {
public:
    // Configures itself at once (Configurar); the INI file defaults to the program's.
    explicit TDMNFe(QString arquivoIni = QString(), IObserverNFE *observador = nullptr);
    ~TDMNFe();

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

    // Builds the notes again, archives them as GerarNFe does, and transmits them (emission
    // type 0); records every answer, archives the authorised note with its protocol, prints
    // its DANFE and saves it as PDF. False when the run did not go through (the log says why);
    // nothing is recorded on an answer that does not authorise or deny. FS-DA (4) builds and
    // signs only. DPEC (3) registers each note's EPEC event at the national environment and
    // records the registration; the note goes to the state's authoriser later, as a normal run.
    bool EnviarNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL);
    // Asks the authority about every row of the list and records what it learns (once).
    bool ConsultarSituacaoNFe(TDataSet &lista);

    // The authority's services (default: the client of the INI's WebService/URL).
    void DefinirServicoSefaz(IServicoSefazNFe *servico) { m_servico = servico; }
    // How a DANFE is printed (default: the workstation's default printer), copies given.
    using TImpressoraDanfe = std::function<void(const TNotaNFe &, const TDadosDanfe &, int copias)>;
    void DefinirImpressoraDanfe(TImpressoraDanfe impressora) { m_impressora = std::move(impressora); }

    const QList<TNotaNFe> &notas() const { return m_notas; }
    const TConfiguracaoNFe &configuracao() const { return m_cfg; }
    TConfiguracaoNFe &configuracao() { return m_cfg; }

private:
    void avisar(const QString &texto);
    void log(const QString &texto);
    void GravarXMLNFe(TDataSet &lista, int tipoEmissao);
    bool transmitir(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL);
    // Records the answers of the batch (protocols and denials) in the run's transaction; the
    // authorised notes, with their protocols, go to `autorizadas` to be archived, printed and
    // marked once that record is committed.
    bool processarRetorno(TDataSet &lista, const QList<TProtocoloNFe> &protocolos, const QString &recibo,
                          QList<QPair<int, TProtocoloNFe>> &autorizadas);
    // Archive, DANFE and printed mark of the authorised notes, after their protocols are
    // committed: each failure is reported and undoes nothing.
    void concluirAutorizadas(const QList<QPair<int, TProtocoloNFe>> &autorizadas);
    void falhaAposAutorizacao(const TNotaNFe &nota, const QString &etapa, const QString &erro);
    void gravarProtocolo(TDataSet &lista, const TNotaNFe &nota, const TProtocoloNFe &p, const QString &recibo);
    void gravarDenegacao(TDataSet &lista, const TNotaNFe &nota, const TProtocoloNFe &p);
    void arquivarProcessada(const TNotaNFe &nota, const TProtocoloNFe &p);
    void imprimirESalvar(const TNotaNFe &nota, const TProtocoloNFe &p, const QString &passoImpressao, const QString &passoPdf);
    void travarNotasDoEnvio();
    bool registrarEPEC(TDataSet &lista);
    IServicoSefazNFe *servico();
    QString pastaMes(const QDate &emissao) const;

    QString m_ini;
    IObserverNFE *m_observador = nullptr;
    TConfiguracaoNFe m_cfg;
    std::optional<TArmazemCertificados> m_armazem;
    QList<TNotaNFe> m_notas;
    IServicoSefazNFe *m_servico = nullptr;
    std::unique_ptr<IServicoSefazNFe> m_servicoIni;
    TImpressoraDanfe m_impressora;
};

// The month folders of the automatic XML archive.
QString NomeMesArquivoNFe(int mes);
