/*
 * Runs the counter's NF-e work on a list of invoices: checks the marked rows, builds and signs
 * their XML, stores it, sends it to SEFAZ and records the answers. The notes travel in m_notas,
 * which PreencherNFe fills, GerarAssinarValidar completes with signed XML, and the later steps
 * read. A transmission writes its answers inside one transaction that begins by locking the notes;
 * archiving and printing of normal authorisations follow it. Progress goes to the observer, and
 * exceptions become a dialog in GerarNFe and log lines in EnviarNFe.
 */
#include "edocs/nfe/DMNFe.h"

#include "edocs/nfe/ConsultaNFe.h"
#include "edocs/nfe/DanfeNFe.h"
#include "edocs/nfe/ServicoSefazNFe.h"
#include "edocs/nfe/EscritorNFe.h"
#include "edocs/nfe/EventoEPEC.h"
#include "edocs/nfe/IObserverNFE.h"
#include "edocs/nfe/PreenchimentoNFe.h"
#include "edocs/nfe/RotinasEnvioNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/business/HistoricoNF.h"
#include "framework/core/Excecao.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/InscricaoEstadual.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QBuffer>
#include <QDir>
#include <QSslCertificate>
#include <QSslKey>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

// The mark is exactly "X"; a lower-case "x" or a blank leaves the row out.
bool linhaMarcada(TDataSet &ds) { return ds.campo(QStringLiteral("check")).texto() == QLatin1String("X"); }

// The list's controls off and its marked rows only, while the object lives.
class SelecaoMarcada {
public:
    // Controls go off before the filter goes on, so that the screen does not follow the changes of
    // rows in between.
    explicit SelecaoMarcada(TDataSet &ds) : m_ds(ds)
    {
        m_ds.desabilitarControles();
        m_ds.definirFiltro(linhaMarcada);
        m_ds.definirFiltrado(true);
    }
    // Runs on an early return and on an exception as well, which is why ValidarSelecao can return
    // from several places without restoring the list itself.
    ~SelecaoMarcada()
    {
        m_ds.definirFiltrado(false);
        m_ds.habilitarControles();
    }

private:
    // A reference, not a copy: the list must outlive this object.
    TDataSet &m_ds;
};

} // namespace

// Month 3 reads nomes[2], "Março". A month outside 1 to 12 gives an empty string instead of
// reading past the array.
QString NomeMesArquivoNFe(int mes)
{
    static const char *const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(nomes[mes - 1]) : QString();
}

// The INI path and the observer are set in the initializer list because Configurar, called in the
// body, reads the one and may warn through the other.
TDMNFe::TDMNFe(QString arquivoIni, IObserverNFE *observador)
    : m_ini(arquivoIni.isEmpty() ? ArquivoININFe() : std::move(arquivoIni)), m_observador(observador)
{
    Configurar();
}

TDMNFe::~TDMNFe() = default;

// The current m_cfg goes in as the previous settings, so a code that the INI no longer gives
// validly keeps its last good value. If the reading raises, the assignment does not happen and
// m_cfg stays as it was.
void TDMNFe::Configurar()
{
    m_cfg = ConfigurarBalcaoNFe(EmpresaAtual, m_ini, [this](const QString &t) { avisar(t); }, m_cfg);
}

// Falls back to a message box when there is no observer, which lets the constructor warn in that
// case too.
void TDMNFe::avisar(const QString &texto)
{
    if (m_observador) m_observador->MostrarDialogo(texto, tmAdvertencia, 0);
    else MostrarMensagem(texto, tmAdvertencia);
}

void TDMNFe::log(const QString &texto)
{
    if (m_observador) m_observador->AdicionarLog(texto, 0);
}

// Checks, in this order, that something is marked, that the state registrations are valid, the
// emission type and the justification. The first failure is shown and ends the method, so later
// rows and rules are not examined. Messages go straight to m_observador, which must be set.
bool TDMNFe::ValidarSelecao(TDataSet &lista, int tipoEmissao, const QString &justificativa)
{
    SelecaoMarcada marcadas(lista);
    // The filter is already on, so an empty list here means that no row is marked, even if the
    // list itself has rows.
    if (lista.vazio()) {
        m_observador->MostrarDialogo(QStringLiteral("\r\nSelecione a(s) NF(s)."), tmAdvertencia, 9);
        return false;
    }
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        const QString uf = lista.campo(QStringLiteral("ufsigla")).texto().trimmed();
        if (InscricaoEstadualInvalida(lista.campo(QStringLiteral("inscricao")).texto(), uf)) {
            m_observador->MostrarDialogo(QStringLiteral("A Nota : %1 possui inscrição estadual inválida para entrega no estado %2.")
                                             .arg(lista.campo(QStringLiteral("nfnum")).texto(), uf),
                                         tmAdvertencia, 1);
            return false;
        }
    }
    // 0 is the normal emission, 3 goes through registrarEPEC and 4 is the FS-DA, which transmitir
    // builds without sending.
    if (tipoEmissao != 0 && tipoEmissao != 3 && tipoEmissao != 4) {
        m_observador->MostrarDialogo(QStringLiteral("Os tipos de Emissão disponíveis são: Normal, FSDA e DPEC"), tmAdvertencia, 2);
        return false;
    }
    // Applies to the contingency types alone; type 0 passes with an empty justification. The size
    // is that of the text as typed, blanks included.
    if (tipoEmissao > 0 && justificativa.size() < 15) {
        m_observador->MostrarDialogo(QStringLiteral("No modo de contingênca é necessário colocar uma justificativa com mais de 15 caracteres."),
                                     tmAdvertencia, 3);
        return false;
    }
    return true;
}

// Turns the marked rows into m_notas. The old notes are cleared first, so an empty selection or a
// failing query leaves none behind, and the callers' isEmpty tests then stop the run.
void TDMNFe::PreencherNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia,
                          bool mostrarSQL)
{
    m_notas.clear();
    QList<int> codigos;
    {
        // Lives just for this block: the list has its rows and controls back before the dialogs
        // and queries below.
        SelecaoMarcada marcadas(lista);
        for (lista.primeiro(); !lista.eof(); lista.proximo()) codigos << lista.campo(QStringLiteral("nfcod")).inteiro();
    }
    if (codigos.isEmpty()) {
        m_observador->MostrarDialogo(QStringLiteral("\r\nSelecione a(s) NF(s) para gerar o arquivo!"), tmInformacao, 0);
        return;
    }
    const TConsultasNFe sql = MontarConsultasNFe();
    if (mostrarSQL)
        m_observador->MostrarDialogo(QStringList{sql.notas, sql.partes, sql.itens, sql.produtos}.join(QStringLiteral(";\r\n")), tmInformacao, 4);
    // q owns the four queries that Preencher reads by reference, so it must stay alive until that
    // call returns.
    auto q = AbrirConsultasNFe(sql, codigos, m_cfg.empresa);
    m_notas = TPreenchimentoNFe(m_cfg, {tipoEmissao, justificativa, contingencia}).Preencher(*q.notas, *q.partes, *q.itens, *q.produtos);
}

// Works in three passes over m_notas, each finished for every note before the next begins. An
// exception in any of them leaves before the callers store or send anything, so one bad note holds
// back the whole selection.
void TDMNFe::GerarAssinarValidar()
{
    if (m_notas.isEmpty()) return;
    // The station's certificates are loaded on first use and kept; registrarEPEC and servico count
    // on the same m_armazem afterwards.
    if (!m_armazem) m_armazem = TArmazemCertificados::DaEstacao();
    const TCertificadoA1 cert = m_armazem->Localizar(m_cfg.serieCertificado);
    log(QStringLiteral("Gerando..."));
    for (TNotaNFe &n : m_notas) n.xml = EscreverNFe(n);
    log(QStringLiteral("Assinando..."));
    // The signature covers the infNFe element identified by n.Id, so the XML must not be altered
    // after this pass. Any new content belongs in EscreverNFe, before it.
    for (TNotaNFe &n : m_notas) n.xml = TAssinadorXML::Assinar(n.xml, QStringLiteral("infNFe"), n.Id, cert, m_armazem->senha());
    log(QStringLiteral("Validando..."));
    const QString schema = QDir(m_cfg.pastaSchemas).filePath(QStringLiteral("nfe_v4.00.xsd"));
    // Validated after signing because the text checked must be the one stored and sent. The first
    // note with errors raises, with all of its errors in one message.
    for (const TNotaNFe &n : m_notas) {
        const QStringList erros = TValidadorXML::Validar(n.xml, schema);
        if (!erros.isEmpty())
            throw Excecao(QStringLiteral("A NF-e da nota %1 não passou na validação do schema:\r\n%2").arg(n.ide.nNF).arg(erros.join(QStringLiteral("\r\n"))));
    }
}

// Generates and stores the notes without sending them. Returns false when a check fails, the user
// does not confirm or a step raises; the reason of a failure is shown in a dialog.
bool TDMNFe::GerarNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL)
{
    if (!ValidarSelecao(lista, tipoEmissao, justificativa)) return false;
    // The blank test is needed on its own: a QDir made from an empty path is the current
    // directory, which exists.
    if (m_cfg.pastaXml.isEmpty() || !QDir(m_cfg.pastaXml).exists()) {
        m_observador->MostrarDialogo(QStringLiteral("O diretório: %1 não existe.").arg(m_cfg.pastaXml), tmInformacao, 8);
        return false;
    }
    if (m_observador->MostrarDialogo(QStringLiteral("Tem certeza que deseja gerar a(s) NFe(s)?"), tmConfirmacao, 6) != mrYes) return false;
    // Excecao is caught first because it carries its text as a QString; the other handler converts
    // what() from UTF-8. Both clear m_notas, so that notes from a run that failed are not taken up
    // by a later step.
    try {
        PreencherNFe(lista, tipoEmissao, justificativa, contingencia, mostrarSQL);
        GerarAssinarValidar();
        GravarXMLNFe(lista, tipoEmissao);
    } catch (const Excecao &e) {
        m_notas.clear();
        m_observador->MostrarDialogo(e.mensagem(), tmAdvertencia, 0);
        return false;
    } catch (const std::exception &e) {
        m_notas.clear();
        m_observador->MostrarDialogo(QString::fromUtf8(e.what()), tmAdvertencia, 0);
        return false;
    }
    m_observador->MostrarDialogo(QStringLiteral("\r\nNúmero de NFs geradas: %1").arg(m_notas.size()), tmInformacao, 7);
    return true;
}

// Stores each note's key in nfe, optionally its XML in nf, and writes two files, then updates the
// caller's list. It is used alone by GerarNFe and, in a transmission, inside the transaction owned
// by DonoEnvioNFe, after the notes are locked.
void TDMNFe::GravarXMLNFe(TDataSet &lista, int tipoEmissao)
{
    if (m_notas.isEmpty()) return;
    // Each emission type has its own pair of columns, so a contingency key does not overwrite the
    // normal one. These fragments are fixed literals, which is why they may be placed in the text,
    // while the values go as parameters.
    const char *colunas = tipoEmissao == 3   ? "nfechave_dpec = :0, nfe_xml_id_dpec = :1"
                          : tipoEmissao == 4 ? "nfechave_fsda = :0, nfe_xml_id_fsda = :1"
                                             : "nfechave = :0, nfe_xml_id = :1";
    const QString sql = QStringLiteral("update nfe set %1 where nfenfcod = :2").arg(QString::fromLatin1(colunas));

    // the archive's folders first: a folder that cannot be made writes nothing
    const QString instalacao = ResolverPastaNFe(m_cfg.pastaInstalacao);
    // Tested for blank first, since an empty path would otherwise stand for the current directory
    // and pass.
    if (instalacao.isEmpty() || !QDir(instalacao).exists())
        throw Excecao(QStringLiteral("O diretório %1 não está acessível.").arg(instalacao));
    const QString automatico = CriarPastaNFe(QDir(instalacao).filePath(QStringLiteral("XML_AUTOMATICO")),
                                          QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(QDir(instalacao).filePath(QStringLiteral("XML_AUTOMATICO"))));
    // For company 7 the path is XML_AUTOMATICO/7 under the installation folder.
    const QString pastaEmpresa = QDir(automatico).filePath(QString::number(m_cfg.empresa));
    CriarPastaNFe(pastaEmpresa, QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(pastaEmpresa));
    // Runs parallel to m_notas, one entry for each note even when months repeat, because the loop
    // below picks the folder by the same index i.
    QStringList pastasMes;
    for (const TNotaNFe &n : m_notas) {
        const QString mes = pastaMes(n.ide.dhEmi.date());
        pastasMes << CriarPastaNFe(mes, QStringLiteral("Problema ao salvar arquivo nos diretórios automaticos! Contate o suporte técnico.\r\n%1").arg(mes));
    }

    TControleTransacao::Executar(this, [&] {
        for (int i = 0; i < m_notas.size(); ++i) {
            const TNotaNFe &n = m_notas.at(i);
            // Anything but one updated row means that the note has no single nfe record. It is
            // tested before the writes of this note, so a note without a record gets no file.
            if (ExecutarComando(sql, {n.Id, n.Id, n.nfcod}) != 1)
                throw Excecao(QStringLiteral("A nota %1 não tem seu registro de NF-e (nfe); gere-a novamente depois de faturada.").arg(n.ide.nNF));
            if (m_cfg.gravaXmlBD)
                ExecutarComando(QStringLiteral("update nf set nfe_texto_xml = :0 where nfcod = :1"), {QString::fromUtf8(n.xml), n.nfcod});
            // The two copies have different names: the month folder uses the whole Id, and the
            // configured XML folder the key without its prefix.
            GravarArquivoNFe(QDir(pastasMes.at(i)).filePath(n.Id + QStringLiteral("-nfe.xml")), n.xml);
            GravarArquivoNFe(QDir(m_cfg.pastaXml).filePath(ChaveSemPrefixo(n.Id) + QStringLiteral("-nfe.xml")), n.xml);
        }
    });

    // the caller's list shows the new Ids (cached change of the list only)
    for (const TNotaNFe &n : m_notas) {
        // The table's columns vary with the emission type, but the list takes the Id in the same
        // two fields for every type. ConsultarSituacaoNFe later reads its key from nfechave. A
        // note that the list does not hold is skipped.
        if (!lista.localizar(QStringLiteral("nfcod"), n.nfcod)) continue;
        lista.editar();
        lista.campo(QStringLiteral("nfe_xml_id")).definirValor(n.Id);
        lista.campo(QStringLiteral("nfechave")).definirValor(n.Id);
        lista.gravar();
    }
}

QString TDMNFe::pastaMes(const QDate &emissao) const { return PastaMesArquivoNFe(m_cfg, emissao); }

namespace {

// The invoice's row of the caller's list gets these columns, those the list carries
// (cached change of the list only).
void definirNaLista(TDataSet &lista, int nfcod, const QList<QPair<QString, QVariant>> &valores)
{
    // localizar moves the list's current row, so a caller must not count on the position it had
    // before.
    if (!lista.localizar(QStringLiteral("nfcod"), nfcod)) return;
    lista.editar();
    for (const auto &v : valores)
        if (TCampo *c = lista.localizarCampo(v.first)) c->definirValor(v.second);
    lista.gravar();
}

// Owner of the transaction that holds the locks of one transmission.
const char DonoEnvioNFe = 0;

} // namespace

// m_servico takes precedence when it is set. Otherwise the service is built from the settings on
// first use and then reused; the cUF passed is that of the first note held at that moment, or 0
// when there is none, as can happen when a status query comes first.
IServicoSefazNFe *TDMNFe::servico()
{
    if (m_servico) return m_servico;
    if (!m_servicoIni)
        m_servicoIni = CriarServicoSefazNFe(m_ini, m_cfg, m_armazem, m_notas.isEmpty() ? 0 : m_notas.first().ide.cUF,
                                            [this](const QString &t) {
                                                if (m_observador) m_observador->AdicionarLogComponente(t, 0);
                                            });
    return m_servicoIni.get();
}

// The outer shell of a transmission: exceptions end here as log lines and a result of false, so
// the caller has no need to catch them. "Finalizado" is logged for a true result alone.
bool TDMNFe::EnviarNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL)
{
    bool ok = false;
    try {
        ok = transmitir(lista, tipoEmissao, justificativa, contingencia, mostrarSQL);
    } catch (const Excecao &e) {
        log(e.mensagem());
    } catch (const std::exception &e) {
        log(QString::fromUtf8(e.what()));
    }
    if (ok) log(QStringLiteral("Finalizado"));
    // the note on screen is cleared whenever a run ends, well or not
    m_observador->MostrarNotaAtual(QString());
    return ok;
}

bool TDMNFe::transmitir(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL)
{
    PreencherNFe(lista, tipoEmissao, justificativa, contingencia, mostrarSQL);
    if (m_notas.isEmpty()) return tipoEmissao == 4;
    // Done before any lock is taken: a certificate or schema problem ends the run without touching
    // the database or the service, and other stations do not wait for the signing.
    GerarAssinarValidar();
    if (tipoEmissao == 4) return true;   // FS-DA: built and signed, printed on security paper, never sent
    if (tipoEmissao == 3) return registrarEPEC(lista);

    bool resultado = false;
    // the key and every protocol and denial are committed as soon as the answers are matched:
    // what comes after (archive, DANFE, printed mark) never undoes an authorisation
    QList<QPair<int, TProtocoloNFe>> autorizadas;
    // A return inside this lambda leaves just the lambda. Control then reaches concluirAutorizadas
    // with an empty list, and the method answers with resultado still false.
    TControleTransacao::Executar(&DonoEnvioNFe, [&] {
        // Comes before GravarXMLNFe so that a note already authorised is refused while its stored
        // key is still the authorised one.
        travarNotasDoEnvio();
        GravarXMLNFe(lista, tipoEmissao);

        IServicoSefazNFe *sefaz = servico();
        const TRetornoSefazNFe status = sefaz->StatusServico();
        // The status is asked before the batch leaves; any code but 107 is logged and nothing is
        // sent.
        if (!status.ok || status.cStat != 107) {
            log(QStringLiteral("STATUS: ") + status.mensagem());
            return;
        }
        log(QStringLiteral("Enviando..."));
        QList<QByteArray> xmls;
        for (const TNotaNFe &n : m_notas) xmls << n.xml;
        TRetornoSefazNFe lote = sefaz->Autorizar(QStringLiteral("0"), xmls);
        // Two codes let the run go on: with 104 the protocols are already in the answer, and with
        // 103 they have to be fetched with the receipt number.
        if (!lote.ok || (lote.cStat != 103 && lote.cStat != 104)) {
            log(QStringLiteral("ENVIAR:") + lote.mensagem());
            m_observador->AdicionarMensagem(lote.mensagem(), 0);
            return;
        }
        m_observador->AdicionarMensagem(lote.xMotivo, 0);
        if (lote.cStat == 103) {
            // Replaces lote, so the protocols, receipt and message used below are those of this
            // second answer. It is asked once; any code but 104 ends the sending with no protocol
            // recorded.
            lote = sefaz->RetornoAutorizacao(lote.nRec);
            if (!lote.ok || lote.cStat != 104) {
                log(QStringLiteral("RETORNO:") + lote.mensagem());
                m_observador->AdicionarMensagem(QStringLiteral("RETORNO:") + lote.mensagem(), 0);
                return;
            }
        }
        resultado = processarRetorno(lista, lote.protocolos, lote.nRec, autorizadas);
        m_observador->AdicionarMensagem(lote.xMotivo, 0);
    });
    // Runs after Executar has returned, so slow printing and file work do not hold the row locks.
    concluirAutorizadas(autorizadas);
    return resultado;
}

// Must be called inside the transmission's transaction: locks taken by "for update" last until
// that transaction ends, and outside one they would be gone at once. It also refuses notes that
// already have a protocol.
void TDMNFe::travarNotasDoEnvio()
{
    // the notes of this run are locked until the answers are recorded: another station
    // sending one of them is refused at once and the authority never gets a key twice
    QList<int> codigos;
    for (const TNotaNFe &n : m_notas) codigos << n.nfcod;
    std::unique_ptr<TConsulta> travadas;
    try {
        // "nowait" makes the database raise an error at once for a locked row instead of waiting
        // for the other station.
        travadas = AbrirConsulta(QStringLiteral("select nfenfcod, coalesce(nfe_infprot_nprot, '') as nprot from nfe "
                                                "where nfenfcod = any(cast(:0 as integer[])) and nfenfempparcod = :1 for update nowait"),
                                 {ListaCodigosSQL(codigos), m_cfg.empresa});
    } catch (const ErroBanco &e) {
        // 55P03 is PostgreSQL's code for a lock that is not available. It becomes a message for
        // the user, and any other database error goes on unchanged.
        if (e.sqlstate() != QLatin1String("55P03")) throw;
        throw Excecao(QStringLiteral("Uma das notas selecionadas está sendo enviada por outra estação. Aguarde o fim daquele envio e consulte a situação."));
    }
    // Read from the locked rows, so the protocol cannot change between this test and the sending.
    // The inner loop finds the note's printed number, since the query returns just its internal
    // code.
    for (travadas->primeiro(); !travadas->eof(); travadas->proximo()) {
        if (travadas->texto(QStringLiteral("nprot")).trimmed().isEmpty()) continue;
        for (const TNotaNFe &n : m_notas)
            if (n.nfcod == travadas->inteiro(QStringLiteral("nfenfcod")))
                throw Excecao(QStringLiteral("A nota %1 já foi autorizada (protocolo %2); ela não será enviada de novo.")
                                  .arg(n.ide.nNF)
                                  .arg(travadas->texto(QStringLiteral("nprot")).trimmed()));
    }
}

// The counterpart of the normal sending for type 3: it registers an event for each note instead of
// authorising the note, and prints within the transaction. It relies on GerarAssinarValidar having
// run, which loads m_armazem and signs the notes.
bool TDMNFe::registrarEPEC(TDataSet &lista)
{
    bool resultado = false;
    // the key and every protocol and denial are committed as soon as the answers are matched:
    // what comes after (archive, DANFE, printed mark) never undoes an authorisation
    QList<QPair<int, TProtocoloNFe>> autorizadas;
    TControleTransacao::Executar(&DonoEnvioNFe, [&] {
        travarNotasDoEnvio();
        // Type 3 puts the Id in nfechave_dpec, the column by which the update further down finds
        // the record, so this has to come first.
        GravarXMLNFe(lista, 3);
        // one signed event per note, the batch checked against its schema before it leaves
        const TCertificadoA1 cert = m_armazem->Localizar(m_cfg.serieCertificado);
        QList<QByteArray> eventos;
        // Taken once, so the events of a batch carry the same time.
        const QDateTime agora = QDateTime::currentDateTime();
        for (const TNotaNFe &n : m_notas)
            eventos << TAssinadorXML::Assinar(EscreverEventoEPEC(n, m_cfg.tpAmb, agora, n.ide.verProc), QStringLiteral("infEvento"),
                                              IdEventoEPEC(n.chave()), cert, m_armazem->senha());
        const QStringList erros = TValidadorXML::Validar(MensagemLoteEPEC(QStringLiteral("1"), eventos),
                                                         QDir(m_cfg.pastaSchemas).filePath(QStringLiteral("envEPEC_v1.00.xsd")));
        // Raised before the service is called, so an invalid event sends nothing for any note of
        // the batch.
        if (!erros.isEmpty()) throw Excecao(QStringLiteral("O evento EPEC não passou na validação do schema:\r\n%1").arg(erros.join(QStringLiteral("\r\n"))));

        log(QStringLiteral("Enviando..."));
        const TRetornoSefazNFe lote = servico()->RegistrarEPEC(QStringLiteral("1"), eventos);
        if (!lote.ok || lote.cStat != 128) {
            log(QStringLiteral("ENVIAR:") + lote.mensagem());
            m_observador->AdicionarMensagem(lote.mensagem(), 0);
            return;
        }
        log(QStringLiteral("Obtendo retorno DPEC..."));
        // Starts true, and one unconfirmed note is enough to make it false. The loop still goes
        // on, so the confirmed notes are recorded and printed.
        resultado = true;
        for (const TNotaNFe &n : m_notas) {
            const QString numero = QString::number(n.ide.nNF);
            m_observador->MostrarNotaAtual(numero);
            const TProtocoloNFe *p = nullptr;
            for (const TProtocoloNFe &e : lote.eventos)
                if (e.chNFe == n.chave()) p = &e;
            // Confirmation takes an event for this key, a code of 135 or 136 and a registration
            // number. Without the number there would be nothing to record or to print. p may be
            // null here, hence the empty text in that case.
            if (!p || (p->cStat != 135 && p->cStat != 136) || p->nProt.isEmpty()) {
                m_observador->AdicionarRetornoDPEC(numero, n.Id, p ? QStringLiteral("%1 - %2").arg(p->cStat).arg(p->xMotivo) : QString(),
                                                   QStringLiteral("não confirmada no DPEC"));
                resultado = false;
                continue;
            }
            m_observador->AdicionarRetornoDPEC(numero, n.Id, p->xMotivo, QStringLiteral("confirmada no DPEC"));
            log(QStringLiteral("Gravando protocolo de envio... "));
            ExecutarComando(QStringLiteral("update nfe set nfe_dpec_veraplic = :0, nfe_dpec_xmotivo = :1, nfe_dpec_nregdpec = :2 "
                                           "where nfechave_dpec = :3 and nfenfempparcod = :4"),
                            {p->verAplic, p->xMotivo, p->nProt, n.Id, m_cfg.empresa});
            // the DANFE of a contingency note carries the registration instead of an authorisation
            TProtocoloNFe registro = *p;
            // Changes the copy alone: a registration "123" is stored as "123" in nfe and printed
            // as "EPEC 123".
            registro.nProt = QStringLiteral("EPEC ") + p->nProt;
            // imprimirESalvar catches printing errors itself, so a failing printer does not leave
            // the lambda and disturb the registration just written.
            imprimirESalvar(n, registro, QStringLiteral("Imprimindo nota DPEC: ") + n.chave(), QStringLiteral("Salvando PDF da nota: ") + n.chave());
        }
    });
    return resultado;
}

// Gives each note its answer from the protocols and records it. It runs inside the transaction;
// the work that may follow an authorisation is just collected in autorizadas for
// concluirAutorizadas.
bool TDMNFe::processarRetorno(TDataSet &lista, const QList<TProtocoloNFe> &protocolos, const QString &recibo,
                              QList<QPair<int, TProtocoloNFe>> &autorizadas)
{
    log(QStringLiteral("Obtendo retorno ..."));
    // protocols are matched to notes by their key, never by position
    QSet<QString> chaves;
    // The set of keys sent serves to report protocols that belong to none of them; the loop
    // further down looks for the notes' own.
    for (const TNotaNFe &n : m_notas) chaves << n.chave();
    for (const TProtocoloNFe &p : protocolos)
        if (!chaves.contains(p.chNFe))
            m_observador->AdicionarMensagem(QStringLiteral("A SEFAZ devolveu um protocolo da chave %1, que não foi enviada neste lote; ele foi ignorado.").arg(p.chNFe), 0);
    // A rejection turns this false. A denial does not, since it is a final answer that gets
    // recorded.
    bool todas = true;
    for (int i = 0; i < m_notas.size(); ++i) {
        const TNotaNFe &n = m_notas.at(i);
        const QString numero = QString::number(n.ide.nNF);
        m_observador->MostrarNotaAtual(numero);
        log(QStringLiteral("Verificando confirmação da nota... "));
        const TProtocoloNFe *p = nullptr;
        for (const TProtocoloNFe &q : protocolos)
            if (q.chNFe == n.chave()) {
                p = &q;
                break;
            }
        // The denial is tested before the authorisation, so a denied note goes to its own columns
        // and is neither archived nor printed.
        if (p && p->denegado()) {
            m_observador->AdicionarRetornoEnvio(numero, n.chave(), p->cStat, p->xMotivo, QStringLiteral("denegada"));
            gravarDenegacao(lista, n, *p);
        } else if (p && p->autorizado()) {
            m_observador->AdicionarRetornoEnvio(numero, n.chave(), p->cStat, p->xMotivo, QStringLiteral("confirmada"));
            // Recorded before it is added to autorizadas, so a note reaches the archive and the
            // printer with its protocol already written. The index i points into m_notas, which
            // must not be refilled until concluirAutorizadas has finished.
            gravarProtocolo(lista, n, *p, recibo);
            autorizadas.append({i, *p});
        } else if (p) {
            // rejected: the authority did not take the note; nothing is recorded
            m_observador->AdicionarRetornoEnvio(numero, n.chave(), p->cStat, p->xMotivo, QStringLiteral("rejeitada"));
            log(QStringLiteral("RETORNO:") + QStringLiteral("%1 - %2").arg(p->cStat).arg(p->xMotivo));
            todas = false;
        } else {
            m_observador->AdicionarRetornoEnvio(numero, n.chave(), 0, QString(), QStringLiteral("não confirmada"));
        }
    }
    return todas;
}

// Finishes the authorised notes one at a time: archive, DANFE, printed mark. Each step handles its
// own failure, so a full disk does not prevent the printing, and trouble with one note does not
// stop the next.
void TDMNFe::concluirAutorizadas(const QList<QPair<int, TProtocoloNFe>> &autorizadas)
{
    // An Excecao carries its message as a QString; for other exceptions what() is read as UTF-8.
    const auto texto = [](const std::exception &e) {
        const Excecao *erro = dynamic_cast<const Excecao *>(&e);
        return erro ? erro->mensagem() : QString::fromUtf8(e.what());
    };
    for (const auto &[indice, p] : autorizadas) {
        const TNotaNFe &n = m_notas.at(indice);
        m_observador->MostrarNotaAtual(QString::number(n.ide.nNF));
        try {
            arquivarProcessada(n, p);
        } catch (const std::exception &e) {
            falhaAposAutorizacao(n, QStringLiteral("arquivar o XML processado (-procNFe.xml)"), texto(e));
        }
        // xFant may be empty, and then xNome identifies the issuer in the log lines.
        const QString fantasia = n.emitente.xFant.isEmpty() ? n.emitente.xNome : n.emitente.xFant;
        imprimirESalvar(n, p, QStringLiteral("Imprimindo nota: ") + fantasia, QStringLiteral("Salvando PDF da nota: ") + fantasia);
        // printed or not, an authorised note leaves the queue of notes to print
        log(QStringLiteral("Definindo nota como impressa..."));
        try {
            // its own print went before (the DANFE): marked once, as a first print
            MarcarNotasImpressas({n.nfcod}, QString(), [](const QList<int> &) { return true; });
        } catch (const std::exception &e) {
            falhaAposAutorizacao(n, QStringLiteral("definir a nota como impressa"), texto(e));
        }
    }
}

void TDMNFe::falhaAposAutorizacao(const TNotaNFe &nota, const QString &etapa, const QString &erro)
{
    // The last arg takes two texts at once, so a "%3" that happens to be inside etapa is not
    // replaced by the error.
    const QString texto = QStringLiteral("A nota %1 está autorizada e seu protocolo foi gravado, mas houve falha ao %2: %3")
                              .arg(nota.ide.nNF)
                              .arg(etapa, erro);
    log(texto);
    m_observador->AdicionarMensagem(texto, 0);
}

// Writes the authorisation to nfe first and to the list afterwards, so the list does not show a
// protocol whose update raised. Both get the same date text from DataHoraRegistroNFe. The filled
// nfe_infprot_nprot is what makes travarNotasDoEnvio refuse the note later.
void TDMNFe::gravarProtocolo(TDataSet &lista, const TNotaNFe &nota, const TProtocoloNFe &p, const QString &recibo)
{
    log(QStringLiteral("Gravando protocolo de envio... "));
    const QString quando = DataHoraRegistroNFe(p.dhRecbto);
    ExecutarComando(QStringLiteral("update nfe set nfe_infprot_dhrecbto = :0, nfe_infprot_nprot = :1, nfe_infprot_msg = :2, "
                                   "nfe_infprot_recibo = :3, nfe_infprot_id = :4, nfe_infprot_tpamb = :5, nfe_infprot_veraplic = :6, "
                                   "nfe_infprot_digval = :7, nfe_infprot_cstat = :8 where nfenfcod = :9"),
                    {quando, p.nProt, p.xMotivo, recibo, p.Id, QString::number(p.tpAmb), p.verAplic, p.digVal, QString::number(p.cStat),
                     nota.nfcod});
    definirNaLista(lista, nota.nfcod,
                   {{QStringLiteral("nfe_infprot_dhrecbto"), quando}, {QStringLiteral("nfe_infprot_nprot"), p.nProt},
                    {QStringLiteral("nfe_infprot_msg"), p.xMotivo}});
}

// Uses the nfe_infdeneg columns and leaves those of the authorisation alone. It writes without
// testing for an earlier denial, unlike the update in ConsultarSituacaoNFe.
void TDMNFe::gravarDenegacao(TDataSet &lista, const TNotaNFe &nota, const TProtocoloNFe &p)
{
    log(QStringLiteral("Gravando protocolo de denegação... "));
    const QString quando = DataHoraRegistroNFe(p.dhRecbto);
    ExecutarComando(QStringLiteral("update nfe set nfe_infdeneg_dhrecbto = :0, nfe_infdeneg_nprot = :1, nfe_infdeneg_msg = :2 where nfenfcod = :3"),
                    {quando, p.nProt, p.xMotivo, nota.nfcod});
    definirNaLista(lista, nota.nfcod,
                   {{QStringLiteral("nfe_infdeneg_dhrecbto"), quando}, {QStringLiteral("nfe_infdeneg_nprot"), p.nProt},
                    {QStringLiteral("nfe_infdeneg_msg"), p.xMotivo}});
}

void TDMNFe::arquivarProcessada(const TNotaNFe &nota, const TProtocoloNFe &p)
{
    // the note with its protocol is the document that has fiscal value: archived beside the note
    const QString pasta = pastaMes(nota.ide.dhEmi.date());
    // mkpath also succeeds when the folder is already there, which is the usual case after
    // GravarXMLNFe.
    if (!QDir().mkpath(pasta)) throw Excecao(QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(pasta));
    // Joins the protocol to nota.xml as it was signed and sent; writing the note again here could
    // break the match between the two. The "-procNFe.xml" ending keeps it from replacing the
    // "-nfe.xml" file in the same folder.
    GravarArquivoNFe(QDir(pasta).filePath(nota.Id + QStringLiteral("-procNFe.xml")), MontarNFeProc(nota.xml, p.xml));
}

// Shared by normal authorisations and EPEC registrations, which differ in the protocol passed and
// the log texts. Exceptions derived from std::exception are turned into messages here, as
// registrarEPEC needs because it calls this within its transaction.
void TDMNFe::imprimirESalvar(const TNotaNFe &nota, const TProtocoloNFe &p, const QString &passoImpressao, const QString &passoPdf)
{
    log(passoImpressao);
    // a printer or folder that fails is reported; it never undoes the protocol already recorded
    bool pastaPdf = true;
    try {
        pastaPdf = ImprimirESalvarDanfeNFe(m_cfg, nota, DadosDanfeNFe(m_cfg, p), m_impressora, [this](const QString &t) { log(t); }, passoPdf);
    } catch (const std::exception &e) {
        const Excecao *erro = dynamic_cast<const Excecao *>(&e);
        m_observador->AdicionarMensagem(QStringLiteral("O DANFE da nota %1 não foi impresso: %2")
                                            .arg(nota.ide.nNF)
                                            .arg(erro ? erro->mensagem() : QString::fromUtf8(e.what())),
                                        0);
    }
    // pastaPdf starts true and keeps that value when the printing raises, so the advice about the
    // PDF folder appears just when the routine itself answered false.
    if (!pastaPdf) {
        m_observador->AdicionarMensagem(QStringLiteral("O diretório de arquivos PDF não está configurado."), 0);
        m_observador->AdicionarMensagem(QStringLiteral("Se o diretório de arquivos PDF for escolhido o sistema salvará automaticamente o DANFE em *.pdf ."), 0);
    }
}

// Asks SEFAZ about each row of the list, marked or not, one request per note, and brings nfe and
// the list up to date with the answer. The result is true whatever the answers were; the outcome
// of each note goes to the observer.
bool TDMNFe::ConsultarSituacaoNFe(TDataSet &lista)
{
    lista.desabilitarControles();
    for (lista.primeiro(); !lista.eof(); lista.proximo()) {
        const int nfcod = lista.campo(QStringLiteral("nfcod")).inteiro();
        const QString numero = lista.campo(QStringLiteral("nfnum")).texto();
        const QString id = lista.campo(QStringLiteral("nfechave")).texto().trimmed();
        const QString chave = ChaveSemPrefixo(id);
        // "não confirmada" is the starting point and stays for a missing key, a failed request, an
        // answer about another key or a rejected note.
        QString status = QStringLiteral("não confirmada"), resposta, data, protocolo, mensagem;
        if (id.isEmpty()) {
            resposta = QStringLiteral("CHAVE INVÁLIDA / SEM XML");
        } else {
            log(QStringLiteral("consultando nota... "));
            const TRetornoSefazNFe r = servico()->Consultar(chave);
            mensagem = r.xMotivo;
            if (!r.ok) {
                resposta = r.erro;
            } else if (r.chNFe != chave) {
                // The key of the answer is compared before anything is written, so a reply about
                // another note cannot be recorded on this one.
                resposta = QStringLiteral("A SEFAZ respondeu sobre outra chave (%1); nada foi gravado.").arg(r.chNFe);
            } else {
                // a cancellation event counts only for the key asked; one of another key is reported
                for (const QString &outra : r.cancelamentosOutraChave)
                    m_observador->AdicionarMensagem(MensagemCancelamentoOutraChaveNFe(outra, chave), 0);
                // Stays null when no protocol carries the key asked. The date and protocol are
                // then reported empty, while a cancellation can still be handled.
                const TProtocoloNFe *prot = nullptr;
                for (const TProtocoloNFe &p : r.protocolos)
                    if (p.chNFe == chave) prot = &p;
                if (prot && prot->denegado()) {
                    // a denial already stored stays as it is, in `nfe` and in the list
                    if (ExecutarComando(QStringLiteral("update nfe set nfe_infdeneg_dhrecbto = :0, nfe_infdeneg_nprot = :1, nfe_infdeneg_msg = :2 "
                                                       "where nfenfcod = :3 and nfenfempparcod = :4 and coalesce(nfe_infdeneg_nprot, '') = ''"),
                                        {DataHoraRegistroNFe(prot->dhRecbto), prot->nProt, prot->xMotivo, nfcod, m_cfg.empresa}) > 0)
                        definirNaLista(lista, nfcod,
                                       {{QStringLiteral("nfe_infdeneg_dhrecbto"), prot->dhRecbto.toString(QStringLiteral("dd/MM/yyyy"))},
                                        {QStringLiteral("nfe_infdeneg_nprot"), prot->nProt},
                                        {QStringLiteral("nfe_infdeneg_msg"), QStringLiteral("Nota Denegada: ") + prot->xMotivo}});
                    status = QStringLiteral("denegada");
                } else {
                    if (prot && prot->autorizado()) {
                        GravarProtocoloAutorizacaoNFe(nfcod, QString::number(prot->tpAmb), prot->verAplic, prot->dhRecbto, prot->digVal,
                                                      QString::number(prot->cStat), prot->nProt, prot->xMotivo, 0);
                        // The list changes just after the table has been written. Here it shows
                        // the date as dd/MM/yyyy hh:mm:ss; denials and cancellations show the day
                        // alone.
                        definirNaLista(lista, nfcod,
                                       {{QStringLiteral("nfe_infprot_dhrecbto"), prot->dhRecbto.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))},
                                        {QStringLiteral("nfe_infprot_nprot"), prot->nProt},
                                        {QStringLiteral("nfe_infprot_msg"), prot->xMotivo}});
                        status = QStringLiteral("confirmada");
                    }
                    // Comes after the authorisation and not instead of it: a cancelled note
                    // usually has both, so both are recorded, and the final status is "cancelada".
                    // The key is compared again because the cancellation is a record of its own
                    // within the answer.
                    if (r.cancelada && r.cancelamento.chNFe == chave) {
                        const TProtocoloNFe &c = r.cancelamento;
                        // The condition on nfe_infcanc_nprot keeps a cancellation already stored.
                        // In that case no row changes and the list is left alone, but the status
                        // below is still "cancelada".
                        if (ExecutarComando(QStringLiteral("update nfe set nfe_infcanc_dhrecbto = :0, nfe_infcanc_nprot = :1, nfe_infcanc_msg = :2 "
                                                           "where nfenfcod = :3 and nfenfempparcod = :4 and coalesce(nfe_infcanc_nprot, '') = ''"),
                                            {DataHoraRegistroNFe(c.dhRecbto), c.nProt, c.xMotivo, nfcod, m_cfg.empresa}) > 0)
                            definirNaLista(lista, nfcod,
                                           {{QStringLiteral("nfe_infcanc_dhrecbto"), c.dhRecbto.toString(QStringLiteral("dd/MM/yyyy"))},
                                            {QStringLiteral("nfe_infcanc_nprot"), c.nProt},
                                            {QStringLiteral("nfe_infcanc_msg"), c.xMotivo}});
                        status = QStringLiteral("cancelada");
                    }
                }
                resposta = QStringLiteral("%1 - %2").arg(r.cStat).arg(r.xMotivo);
                if (prot) {
                    data = prot->dhRecbto.toString(QStringLiteral("dd/MM/yyyy"));
                    protocolo = prot->nProt;
                }
            }
        }
        // Reached once for each row, also when there was no key to ask about, so the observer gets
        // a line for every note.
        m_observador->AdicionarRetornoConsulta(numero, chave, mensagem, data, protocolo, resposta, status);
    }
    lista.habilitarControles();
    return true;
}
