/*
 * Drives the generation of NF-e files from the rows marked in a list. GerarNFe runs the chain:
 * check the selection, confirm, fill the notes, write, sign and validate their XML, then record
 * and archive it. The steps share m_notas, which PreencherNFe fills, GerarAssinarValidar completes
 * with XML and GravarXMLNFe reads, so they must run in that order. Failures travel as exceptions
 * up to GerarNFe, which empties m_notas and reports them through the observer.
 */
#include "fiscal/edocs/nfe/DMNFe.h"

#include "fiscal/edocs/nfe/ConsultaNFe.h"
#include "fiscal/edocs/nfe/EscritorNFe.h"
#include "fiscal/edocs/nfe/IObserverNFE.h"
#include "fiscal/edocs/nfe/PreenchimentoNFe.h"
#include "fiscal/edocs/xml/AssinadorXML.h"
#include "fiscal/edocs/xml/ValidadorXML.h"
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

#include <QDir>
#include <QSaveFile>

namespace {

// The mark is exactly an upper-case "X"; any other text counts as unmarked.
bool linhaMarcada(TDataSet &ds) { return ds.campo(QStringLiteral("check")).texto() == QLatin1String("X"); }

// The list's controls off and its marked rows only, while the object lives.
class SelecaoMarcada {
public:
    explicit SelecaoMarcada(TDataSet &ds) : m_ds(ds)
    {
        m_ds.desabilitarControles();
        m_ds.definirFiltro(linhaMarcada);
        m_ds.definirFiltrado(true);
    }
    // Undoes the constructor's steps in reverse order, also when a return or an exception leaves
    // the scope early.
    ~SelecaoMarcada()
    {
        m_ds.definirFiltrado(false);
        m_ds.habilitarControles();
    }

private:
    TDataSet &m_ds;
};

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed write
// leaves an earlier file as it was. A short write counts as a failure too.
void gravarArquivo(const QString &caminho, const QByteArray &dados)
{
    QSaveFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(dados) != dados.size() || !f.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

// mkpath creates missing parents and also succeeds when the folder already exists, so repeated
// runs need no check. The path is returned so that the call can be used inside an expression.
QString criarPasta(const QString &pasta, const QString &mensagemFalha)
{
    if (!QDir().mkpath(pasta)) throw Excecao(mensagemFalha);
    return pasta;
}

} // namespace

// Months count from 1: 3 gives "Março". A number outside 1 to 12, such as the 0 of an invalid
// QDate, gives an empty text.
QString NomeMesArquivoNFe(int mes)
{
    static const char *const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return mes >= 1 && mes <= 12 ? QString::fromUtf8(nomes[mes - 1]) : QString();
}

// m_observador is set before Configurar runs, because configuring may already raise a notice
// through avisar.
TDMNFe::TDMNFe(QString arquivoIni, IObserverNFE *observador)
    : m_ini(arquivoIni.isEmpty() ? ArquivoININFe() : std::move(arquivoIni)), m_observador(observador)
{
    Configurar();
}

// The current configuration is passed in and replaced by the result, so a repeated call starts
// from the values now held.
void TDMNFe::Configurar()
{
    m_cfg = ConfigurarBalcaoNFe(EmpresaAtual, m_ini, [this](const QString &t) { avisar(t); }, m_cfg);
}

// Falls back to a message box because configuration can run before an observer is set.
void TDMNFe::avisar(const QString &texto)
{
    if (m_observador) m_observador->MostrarDialogo(texto, tmAdvertencia, 0);
    else MostrarMensagem(texto, tmAdvertencia);
}

void TDMNFe::log(const QString &texto)
{
    if (m_observador) m_observador->AdicionarLog(texto, 0);
}

// Stops at the first problem, so the user sees one message at a time. While marcadas lives the
// list shows marked rows only: vazio() means "nothing marked", and the loop skips the rest.
bool TDMNFe::ValidarSelecao(TDataSet &lista, int tipoEmissao, const QString &justificativa)
{
    SelecaoMarcada marcadas(lista);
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
    // These values become tpEmis 1, 4 and 5 in the fill, which adds one.
    if (tipoEmissao != 0 && tipoEmissao != 3 && tipoEmissao != 4) {
        m_observador->MostrarDialogo(QStringLiteral("Os tipos de Emissão disponíveis são: Normal, FSDA e DPEC"), tmAdvertencia, 2);
        return false;
    }
    if (tipoEmissao > 0 && justificativa.size() < 15) {
        m_observador->MostrarDialogo(QStringLiteral("No modo de contingênca é necessário colocar uma justificativa com mais de 15 caracteres."),
                                     tmAdvertencia, 3);
        return false;
    }
    return true;
}

// The old notes are dropped first and the new ones assigned only after a complete fill, so an
// exception midway leaves m_notas empty.
void TDMNFe::PreencherNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia,
                          bool mostrarSQL)
{
    m_notas.clear();
    QList<int> codigos;
    {
        // The inner block ends the filter before any dialog or query runs, so the user sees the
        // whole list again.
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
    auto q = AbrirConsultasNFe(sql, codigos, m_cfg.empresa);
    m_notas = TPreenchimentoNFe(m_cfg, {tipoEmissao, justificativa, contingencia}).Preencher(*q.notas, *q.partes, *q.itens, *q.produtos);
}

// Works in three passes over all notes, so nothing is validated until each note is signed. The
// signature covers the text EscreverNFe produced; changing n.xml after signing would invalidate
// it. The first note that fails the schema raises with its number and all of its errors.
void TDMNFe::GerarAssinarValidar()
{
    if (m_notas.isEmpty()) return;
    // The workstation's store is opened on first use and then kept, unless
    // DefinirArmazemCertificados supplied another one earlier.
    if (!m_armazem) m_armazem = TArmazemCertificados::DaEstacao();
    const TCertificadoA1 cert = m_armazem->Localizar(m_cfg.serieCertificado);
    log(QStringLiteral("Gerando..."));
    for (TNotaNFe &n : m_notas) n.xml = EscreverNFe(n);
    log(QStringLiteral("Assinando..."));
    for (TNotaNFe &n : m_notas) n.xml = TAssinadorXML::Assinar(n.xml, QStringLiteral("infNFe"), n.Id, cert, m_armazem->senha());
    log(QStringLiteral("Validando..."));
    const QString schema = QDir(m_cfg.pastaSchemas).filePath(QStringLiteral("nfe_v4.00.xsd"));
    for (const TNotaNFe &n : m_notas) {
        const QStringList erros = TValidadorXML::Validar(n.xml, schema);
        if (!erros.isEmpty())
            throw Excecao(QStringLiteral("A NF-e da nota %1 não passou na validação do schema:\r\n%2").arg(n.ide.nNF).arg(erros.join(QStringLiteral("\r\n"))));
    }
}

bool TDMNFe::GerarNFe(TDataSet &lista, int tipoEmissao, const QString &justificativa, const QDateTime &contingencia, bool mostrarSQL)
{
    if (!ValidarSelecao(lista, tipoEmissao, justificativa)) return false;
    // The output folder is checked before the question, so the user is not asked to confirm a run
    // that could not write its files.
    if (m_cfg.pastaXml.isEmpty() || !QDir(m_cfg.pastaXml).exists()) {
        m_observador->MostrarDialogo(QStringLiteral("O diretório: %1 não existe.").arg(m_cfg.pastaXml), tmInformacao, 8);
        return false;
    }
    if (m_observador->MostrarDialogo(QStringLiteral("Tem certeza que deseja gerar a(s) NFe(s)?"), tmConfirmacao, 6) != mrYes) return false;
    try {
        PreencherNFe(lista, tipoEmissao, justificativa, contingencia, mostrarSQL);
        GerarAssinarValidar();
        GravarXMLNFe(lista, tipoEmissao);
    } catch (const Excecao &e) {
        // Emptying the list keeps notas() from exposing notes that were filled but not completed.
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

void TDMNFe::GravarXMLNFe(TDataSet &lista, int tipoEmissao)
{
    if (m_notas.isEmpty()) return;
    // Each emission type has its own pair of columns, so a contingency key does not overwrite the
    // normal one. The column names come from these literals only; the values go in as parameters.
    const char *colunas = tipoEmissao == 3   ? "nfechave_dpec = :0, nfe_xml_id_dpec = :1"
                          : tipoEmissao == 4 ? "nfechave_fsda = :0, nfe_xml_id_fsda = :1"
                                             : "nfechave = :0, nfe_xml_id = :1";
    const QString sql = QStringLiteral("update nfe set %1 where nfenfcod = :2").arg(QString::fromLatin1(colunas));

    // the archive's folders first: a folder that cannot be made writes nothing
    const QString instalacao = ResolverPastaNFe(m_cfg.pastaInstalacao);
    if (instalacao.isEmpty() || !QDir(instalacao).exists())
        throw Excecao(QStringLiteral("O diretório %1 não está acessível.").arg(instalacao));
    const QString automatico = criarPasta(QDir(instalacao).filePath(QStringLiteral("XML_AUTOMATICO")),
                                          QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(QDir(instalacao).filePath(QStringLiteral("XML_AUTOMATICO"))));
    const QString pastaEmpresa = QDir(automatico).filePath(QString::number(m_cfg.empresa));
    criarPasta(pastaEmpresa, QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(pastaEmpresa));
    // Runs parallel to m_notas: entry i is the folder of note i. For company 7 and an issue date
    // in March the path ends in "7/<year>/Março".
    QStringList pastasMes;
    for (const TNotaNFe &n : m_notas) {
        const QDate d = n.ide.dhEmi.date();
        const QString mes = QDir(pastaEmpresa).filePath(QString::number(d.year()) + QLatin1Char('/') + NomeMesArquivoNFe(d.month()));
        pastasMes << criarPasta(mes, QStringLiteral("Problema ao salvar arquivo nos diretórios automaticos! Contate o suporte técnico.\r\n%1").arg(mes));
    }

    TControleTransacao::Executar(this, [&] {
        for (int i = 0; i < m_notas.size(); ++i) {
            const TNotaNFe &n = m_notas.at(i);
            // Exactly one nfe row must change. With none, the exception leaves the transaction
            // block before this note's files are written.
            if (ExecutarComando(sql, {n.Id, n.Id, n.nfcod}) != 1)
                throw Excecao(QStringLiteral("A nota %1 não tem seu registro de NF-e (nfe); gere-a novamente depois de faturada.").arg(n.ide.nNF));
            if (m_cfg.gravaXmlBD)
                ExecutarComando(QStringLiteral("update nf set nfe_texto_xml = :0 where nfcod = :1"), {QString::fromUtf8(n.xml), n.nfcod});
            // Two copies are kept: the archive's file name uses the Id as it stands, the one in
            // the configured folder uses the key without its prefix.
            gravarArquivo(QDir(pastasMes.at(i)).filePath(n.Id + QStringLiteral("-nfe.xml")), n.xml);
            gravarArquivo(QDir(m_cfg.pastaXml).filePath(ChaveSemPrefixo(n.Id) + QStringLiteral("-nfe.xml")), n.xml);
        }
    });

    // the caller's list shows the new Ids (cached change of the list only)
    for (const TNotaNFe &n : m_notas) {
        // A note that is not found in the caller's list is skipped; its database record is already
        // written.
        if (!lista.localizar(QStringLiteral("nfcod"), n.nfcod)) continue;
        lista.editar();
        lista.campo(QStringLiteral("nfe_xml_id")).definirValor(n.Id);
        lista.campo(QStringLiteral("nfechave")).definirValor(n.Id);
        lista.gravar();
    }
}
