/*
 * Takes one service invoice through its NF-e: filled from the database, signed, validated,
 * archived, transmitted, printed and settled. Configurar must run first, since generating,
 * sending, printing and querying read m_cfg, and CodigoServico picks the invoice. GerarXML leaves
 * the signed notes in m_notas, and Enviar sends those same bytes. Imprimir and Consultar start
 * instead from the key stored in the nfeserv row, so they also work in a session that generated
 * nothing. Consultar can record a result that Enviar did not obtain. Failures leave as exceptions,
 * progress through Notificar.
 */
#include "edocs/nfe/ServicoPVServNFe.h"

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/DanfeNFe.h"
#include "edocs/nfe/EscritorNFe.h"
#include "edocs/nfe/LeitorNFe.h"
#include "edocs/nfe/PreenchimentoNFeServico.h"
#include "edocs/nfe/RotinasEnvioNFe.h"
#include "edocs/nfe/ServicoSefazNFe.h"
#include "edocs/xml/AssinadorXML.h"
#include "edocs/xml/ValidadorXML.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"
#include "framework/text/LeituraExterna.h"
#include "sales/invoicing/ServicoPVServ.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Owner of the transaction that holds the lock of one transmission.
const char DonoEnvioNFeServico = 0;

// Gives the key without its prefix, the form used in pastaXml file names and in queries to the
// authority; the nfeserv row holds the Id with "NFe" in front.
QString digitosChaveServico(const QString &id) { return ChaveSemPrefixo(id.trimmed()); }

} // namespace

QString ArquivoLogNFeServico(const QDate &dia)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("nfe-servico-log/") + dia.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log"));
}

TServicoPVServNFe::TServicoPVServNFe(QString arquivoIni) : m_ini(arquivoIni.isEmpty() ? ArquivoININFe() : std::move(arquivoIni)) {}

TServicoPVServNFe::~TServicoPVServNFe() = default;

void TServicoPVServNFe::Configurar()
{
    TDMConfig config;
    TDMAcbrNFE acbr(&config, m_ini);
    acbr.Configurar();
    m_cfg = acbr.configuracao();
    bool ok = false;
    // The copies come from the INI: "3" gives 3, while an empty text, "abc", "0" or "-2" gives 1.
    const int copias = LerININFe(m_ini).numCopias.trimmed().toInt(&ok);
    m_cfg.copias = ok && copias > 0 ? copias : 1;
    // The cached client was built with the old addresses, environment, timeout and certificate;
    // dropping it makes servico() build another from the new settings. A client given through
    // DefinirServicoSefaz is not touched.
    m_servicoIni.reset();
}

void TServicoPVServNFe::Notificar(const QString &texto, int tipo)
{
    // Without a listener the message is dropped, so the steps can run with no window attached.
    if (OnMensagem) OnMensagem(texto, tipo);
}

void TServicoPVServNFe::PreencherNFe()
{
    m_notas.clear();
    m_notas = PreencherNFeServico(m_cfg, CodigoServico);
    // An empty list is an error here, so the steps after this call can count on at least one note.
    if (m_notas.isEmpty())
        throw Excecao(QStringLiteral("A nota de serviço %1 não tem serviços ou sua operação não emite NF-e.").arg(CodigoServico));
}

void TServicoPVServNFe::GerarXML()
{
    m_notas.clear();
    try {
        PreencherNFe();
        // The store stays in the object and servico() hands the same one to the client, so the
        // signature and the HTTPS connection share it.
        if (!m_armazem) m_armazem = TArmazemCertificados::DaEstacao();
        const TCertificadoA1 cert = m_armazem->Localizar(m_cfg.serieCertificado);
        Notificar(QStringLiteral("Gerando..."), 0);
        for (TNotaNFe &n : m_notas) n.xml = EscreverNFe(n);
        // the schema asks for the signature: sign first, then validate
        Notificar(QStringLiteral("Assinando..."), 0);
        // The signature refers to infNFe by its Id, so n.Id must be the one written in the XML.
        // From here on n.xml must not be edited: a change inside infNFe would no longer match the
        // signed digest.
        for (TNotaNFe &n : m_notas) n.xml = TAssinadorXML::Assinar(n.xml, QStringLiteral("infNFe"), n.Id, cert, m_armazem->senha());
        Notificar(QStringLiteral("Validando..."), 0);
        const QString schema = QDir(m_cfg.pastaSchemas).filePath(QStringLiteral("nfe_v4.00.xsd"));
        // One invalid note stops the whole set before GravarXML, with its schema errors joined in
        // the message.
        for (const TNotaNFe &n : m_notas) {
            const QStringList erros = TValidadorXML::Validar(n.xml, schema);
            if (!erros.isEmpty())
                throw Excecao(QStringLiteral("A NF-e da nota %1 não passou na validação do schema:\r\n%2").arg(n.ide.nNF).arg(erros.join(QStringLiteral("\r\n"))));
        }
        GravarXML();
    } catch (...) {
        m_notas.clear();   // a later "Enviar" never sends a note that was not archived
        throw;
    }
    Notificar(QStringLiteral("Arquivo Gerado"), 3);
}

QString TServicoPVServNFe::pastaMes(const QDate &emissao) const { return PastaMesArquivoNFe(m_cfg, emissao); }

void TServicoPVServNFe::GravarXML()
{
    // the folders first: a folder that cannot be made writes nothing
    const QString instalacao = ResolverPastaNFe(m_cfg.pastaInstalacao);
    if (instalacao.isEmpty() || !QDir(instalacao).exists())
        throw Excecao(QStringLiteral("O diretório %1 não está acessível.").arg(instalacao));
    if (m_cfg.pastaXml.isEmpty() || !QDir(m_cfg.pastaXml).exists())
        throw Excecao(QStringLiteral("O diretório: %1 não existe.").arg(m_cfg.pastaXml));
    QStringList pastas;
    for (const TNotaNFe &n : m_notas) {
        const QString mes = pastaMes(n.ide.dhEmi.date());
        // pastas keeps the order of m_notas, because the loop below takes the folder of note i at
        // index i.
        pastas << CriarPastaNFe(mes, QStringLiteral("Problema ao salvar arquivo nos diretórios automaticos! Contate o suporte técnico.\r\n%1").arg(mes));
    }
    // Row updates and files share one Executar call, so a file that cannot be written raises while
    // the key update is still inside the transaction.
    TControleTransacao::Executar(this, [&] {
        for (int i = 0; i < m_notas.size(); ++i) {
            const TNotaNFe &n = m_notas.at(i);
            Notificar(QStringLiteral("Atualizando Chave...") + n.Id, 0);
            // Exactly one row must change. Zero means the invoice has no nfeserv row for this
            // company, and raising here comes before the files of this note are written.
            if (ExecutarComando(QStringLiteral("update nfeserv set nfeservchave = :0,nfeserv_xml_id =:1 where nfeservservcod =:2 "
                                               "and nfeservnfempparcod =:3 "),
                                {n.Id, n.Id, CodigoServico, m_cfg.empresa}) != 1)
                throw Excecao(QStringLiteral("A nota de serviço %1 não tem seu registro de NF-e (nfeserv); fature-a antes de gerar o XML.")
                                  .arg(CodigoServico));
            if (m_cfg.gravaXmlBD)
                ExecutarComando(QStringLiteral("update nfeserv set nfeserv_texto_xml = :0 where nfeservservcod= :1"),
                                {QString::fromUtf8(n.xml), CodigoServico});
            // Two copies under two names: the month folder uses the full Id, pastaXml the bare
            // key. Imprimir looks for the second form, so both places must change together.
            GravarArquivoNFe(QDir(pastas.at(i)).filePath(n.Id + QStringLiteral("-nfe.xml")), n.xml);
            GravarArquivoNFe(QDir(m_cfg.pastaXml).filePath(ChaveSemPrefixo(n.Id) + QStringLiteral("-nfe.xml")), n.xml);
        }
    });
}

// A service given from outside goes first and is not owned here; otherwise the client is built at
// its first use and kept until Configurar drops it.
IServicoSefazNFe *TServicoPVServNFe::servico()
{
    if (m_servico) return m_servico;
    if (!m_servicoIni)
        m_servicoIni = CriarServicoSefazNFe(m_ini, m_cfg, m_armazem, m_notas.isEmpty() ? 0 : m_notas.first().ide.cUF,
                                            [this](const QString &t) { Notificar(t, 1); });
    return m_servicoIni.get();
}

// Works in two phases. Inside the transaction it locks the row, checks it, sends the notes and
// records the protocols. After it, autorizadas and protocolos, filled in step, drive the archive,
// the print and the settlement.
void TServicoPVServNFe::Enviar()
{
    // nfcod tells which invoice the notes were generated for: after generating 10 and switching
    // CodigoServico to 11, this refuses to send the notes of 10.
    if (m_notas.isEmpty() || m_notas.first().nfcod != CodigoServico)
        throw Excecao(QStringLiteral("Nenhuma NF-e gerada para a nota de serviço %1: use \"Gerar XML\" antes de enviar.").arg(CodigoServico));
    QList<TNotaNFe> autorizadas;
    QList<TProtocoloNFe> protocolos;
    TControleTransacao::Executar(&DonoEnvioNFeServico, [&] {
        // the note's row stays locked until its answer is recorded: another station sending it
        // is refused at once and the authority never gets the key twice
        std::unique_ptr<TConsulta> travada;
        try {
            travada = AbrirConsulta(QStringLiteral("select coalesce(nfeserv_infprot_nprot, '') as nprot from nfeserv "
                                                   "where nfeservservcod = :0 and nfeservnfempparcod = :1 for update nowait"),
                                    {CodigoServico, m_cfg.empresa});
        } catch (const ErroBanco &e) {
            // 55P03 is PostgreSQL's lock_not_available, raised by nowait when another session
            // holds the row; any other database error goes on unchanged.
            if (e.sqlstate() != QLatin1String("55P03")) throw;
            throw Excecao(QStringLiteral("A nota de serviço %1 está sendo enviada por outra estação. Aguarde o fim daquele envio e consulte a situação.")
                              .arg(CodigoServico));
        }
        if (travada->vazia())
            throw Excecao(QStringLiteral("A nota de serviço %1 não tem seu registro de NF-e (nfeserv).").arg(CodigoServico));
        // Read under the lock, so a protocol another station has just committed is seen here.
        if (!travada->texto(QStringLiteral("nprot")).trimmed().isEmpty())
            throw Excecao(QStringLiteral("A nota de serviço %1 já foi autorizada (protocolo %2); ela não será enviada de novo.")
                              .arg(CodigoServico)
                              .arg(travada->texto(QStringLiteral("nprot")).trimmed()));

        IServicoSefazNFe *sefaz = servico();
        const TRetornoSefazNFe status = sefaz->StatusServico();
        // Any status but 107 stops before the notes are sent.
        if (!status.ok || status.cStat != 107) throw Excecao(QStringLiteral("STATUS: ") + status.mensagem());
        QList<QByteArray> xmls;
        for (const TNotaNFe &n : m_notas) xmls << n.xml;
        TRetornoSefazNFe lote = sefaz->Autorizar(QStringLiteral("0"), xmls);
        // 104 brings the protocols in this same answer; 103 brings a receipt, which has to be
        // queried for them.
        if (!lote.ok || (lote.cStat != 103 && lote.cStat != 104)) throw Excecao(QStringLiteral("ENVIAR:") + lote.mensagem());
        if (lote.cStat == 103) {
            lote = sefaz->RetornoAutorizacao(lote.nRec);
            if (!lote.ok || lote.cStat != 104) {
                Notificar(QStringLiteral("RETORNO:") + lote.mensagem(), 1);
                // This return leaves the lambda, not Enviar: no protocol is recorded and both
                // lists stay empty, so the loop after the transaction does nothing. Consultar can
                // record the result later.
                return;
            }
        }
        Notificar(QStringLiteral("Obtendo retorno"), 0);
        // answers are matched to the notes by their key, never by position
        for (const TNotaNFe &n : m_notas) {
            const TProtocoloNFe *p = nullptr;
            // p points into lote.protocolos, so lote must not be reassigned while p is in use.
            // Authorised protocols are copied out because lote ends with the lambda.
            for (const TProtocoloNFe &q : lote.protocolos)
                if (q.chNFe == n.chave()) p = &q;
            if (!p) {
                // An outcome other than an authorisation is a message and not an exception, so one
                // refused note does not undo the protocol recorded for another.
                Notificar(QStringLiteral("RETORNO: a SEFAZ não devolveu o protocolo da chave %1.").arg(n.chave()), 1);
            } else if (p->denegado()) {
                // the status query records the denial
                Notificar(QStringLiteral("RETORNO: %1 - %2 (nota denegada)").arg(p->cStat).arg(p->xMotivo), 1);
            } else if (p->autorizado()) {
                gravarProtocolo(n, *p, lote.nRec);
                autorizadas << n;
                protocolos << *p;
            } else {
                Notificar(QStringLiteral("RETORNO: %1 - %2").arg(p->cStat).arg(p->xMotivo), 1);
            }
        }
    });
    // the authorisation is recorded whatever happens to the print and the settlement
    for (int i = 0; i < autorizadas.size(); ++i) {
        const TNotaNFe &n = autorizadas.at(i);
        const QString pasta = pastaMes(n.ide.dhEmi.date());
        CriarPastaNFe(pasta, QStringLiteral("O diretório '%1'  não pôde ser criado.").arg(pasta));
        // The file joins the signed note with the protocol at the same index. It comes before
        // printing, so a failing print leaves the archive complete; that failure also skips
        // Efetivar, which Consultar can still reach.
        GravarArquivoNFe(QDir(pasta).filePath(n.Id + QStringLiteral("-procNFe.xml")), MontarNFeProc(n.xml, protocolos.at(i).xml));
        Imprimir();
        Efetivar();
    }
}

void TServicoPVServNFe::gravarProtocolo(const TNotaNFe &nota, const TProtocoloNFe &p, const QString &recibo)
{
    Notificar(QStringLiteral("Gravando protocolo de envio..."), 0);
    // Without a number nothing is written: nprot stays empty, which Enviar reads as not yet
    // authorised.
    if (p.nProt.isEmpty()) return;
    Notificar(QStringLiteral("Dt.:") + p.dhRecbto.toString(QStringLiteral("dd/MM/yyyy")), 0);
    Notificar(QStringLiteral("Protocolo.:") + p.nProt, 0);
    Notificar(QStringLiteral("Msg:") + p.xMotivo, 0);
    // the note's own protocol: its status, message, environment and version
    ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infprot_dhrecbto = :0, nfeserv_infprot_nprot = :1, nfeserv_infprot_msg = :2, "
                                   "nfeserv_infprot_recibo = :3, nfeserv_infprot_id = :4, nfeserv_infprot_tpamb = :5, "
                                   "nfeserv_infprot_veraplic = :6, nfeserv_infprot_digval = :7, nfeserv_infprot_cstat = :8 "
                                   "where nfeservchave = :9 and nfeservservcod = :10"),
                    {DataHoraRegistroNFe(p.dhRecbto), p.nProt, p.xMotivo, recibo, p.Id, QString::number(p.tpAmb), p.verAplic, p.digVal,
                     QString::number(p.cStat), nota.Id, CodigoServico});
}

// Prints from the archived file and the nfeserv row, not from m_notas, so a reprint needs no new
// generation. The file supplies the note, the row its protocol.
void TServicoPVServNFe::Imprimir()
{
    const auto r = AbrirConsulta(QStringLiteral("select nfeservchave, coalesce(nfeserv_infprot_nprot, '') as nprot, "
                                                "coalesce(nfeserv_infprot_dhrecbto, '') as quando, coalesce(nfeserv_infprot_cstat, '') as cstat "
                                                "from nfeserv where nfeservservcod =:0 and nfeservnfempparcod = :1 "),
                                 {CodigoServico, m_cfg.empresa});
    const QString digitos = r->vazia() ? QString() : digitosChaveServico(r->texto(QStringLiteral("nfeservchave")));
    const QString arquivo = QDir(m_cfg.pastaXml).filePath(digitos + QStringLiteral("-nfe.xml"));
    if (digitos.isEmpty() || !QFile::exists(arquivo)) throw Excecao(QStringLiteral("Arquivo: ") + arquivo + QStringLiteral(" não encontrado"));
    const TNotaNFe nota = LerNotaNFe(LerArquivoExterno(arquivo, TamanhoMaximoNFeFornecedor));
    Notificar(QStringLiteral("Carregando Arquivo XML"), 0);
    // The key inside the file must match the row, so a file that merely bears this name is not
    // printed under this invoice's protocol.
    if (nota.chave() != digitos) throw Excecao(QStringLiteral("O arquivo %1 não é o da chave gravada na nota.").arg(arquivo));
    TProtocoloNFe p;
    p.nProt = r->texto(QStringLiteral("nprot")).trimmed();
    // Must keep the pattern of DataHoraRegistroNFe, which wrote the column; text in another
    // pattern gives an invalid date.
    p.dhRecbto = QDateTime::fromString(r->texto(QStringLiteral("quando")).trimmed(), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    p.cStat = r->texto(QStringLiteral("cstat")).trimmed().toInt();
    const QString fantasia = nota.emitente.xFant.isEmpty() ? nota.emitente.xNome : nota.emitente.xFant;
    Notificar(QStringLiteral("Imprimindo Nota: ") + fantasia, 0);
    if (!ImprimirESalvarDanfeNFe(m_cfg, nota, DadosDanfeNFe(m_cfg, p), m_impressora, [this](const QString &t) { Notificar(t, 0); },
                                 QStringLiteral("Salvando PDF: ") + fantasia))
        Notificar(QStringLiteral("O diretório de arquivos PDF não está configurado."), 0);
}

// Asks the authority about the stored key and copies the answer to the nfeserv row. A denial
// excludes the other two updates; otherwise one answer may write both an authorisation and a
// cancellation.
void TServicoPVServNFe::Consultar()
{
    const QString digitos = digitosChaveServico(
        ValorTexto(SelecionarValor(QStringLiteral("select nfeservchave from nfeserv where nfeservservcod = :0"), CodigoServico)));
    if (digitos.isEmpty()) throw Excecao(QStringLiteral("CHAVE INVÁLIDA / SEM XML"));
    const TRetornoSefazNFe r = servico()->Consultar(digitos);
    if (!r.ok) throw Excecao(r.erro);
    if (r.chNFe != digitos) throw Excecao(QStringLiteral("A SEFAZ respondeu sobre outra chave (%1); nada foi gravado.").arg(r.chNFe));
    const TProtocoloNFe *prot = nullptr;
    for (const TProtocoloNFe &p : r.protocolos)
        if (p.chNFe == digitos) prot = &p;
    // A denial may show in the answer's own status or just in the protocol, so both are read.
    const bool denegada = r.cStat == 110 || r.cStat == 301 || r.cStat == 302 || (prot && prot->denegado());
    // a cancellation event counts only for the key asked; one of another key is reported
    for (const QString &outra : r.cancelamentosOutraChave) Notificar(MensagemCancelamentoOutraChaveNFe(outra, digitos), 0);
    // LerRetornoSefazNFe compares the event with the key of the answer; this compares it with the
    // key asked, which also covers a service given from outside.
    const bool cancelada = r.cancelada && r.cancelamento.chNFe == digitos;
    if (denegada) {
        // The condition on an empty nfeserv_infdeneg_nprot keeps the first denial recorded: a
        // second query matches no row and changes nothing. The cancellation below works the same
        // way.
        if (prot && !prot->nProt.isEmpty())
            ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infdeneg_dhrecbto = :0, nfeserv_infdeneg_nprot = :1, nfeserv_infdeneg_msg = :2 "
                                           "where nfeservchave = :3 and nfeservnfempparcod = :4 and coalesce(nfeserv_infdeneg_nprot, '') = ''"),
                            {DataHoraRegistroNFe(prot->dhRecbto), prot->nProt, prot->xMotivo, QStringLiteral("NFe") + digitos, m_cfg.empresa});
    } else {
        // This update has no such condition, so each query writes the protocol again. The receipt
        // and the protocol's Id, saved by gravarProtocolo, are left as they are.
        if (prot && prot->autorizado())
            ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infprot_dhrecbto = :0, nfeserv_infprot_nprot = :1, nfeserv_infprot_msg = :2, "
                                           "nfeserv_infprot_tpamb = :3, nfeserv_infprot_veraplic = :4, nfeserv_infprot_digval = :5, "
                                           "nfeserv_infprot_cstat = :6 where nfeservchave = :7 and nfeservnfempparcod = :8"),
                            {DataHoraRegistroNFe(prot->dhRecbto), prot->nProt, prot->xMotivo, QString::number(prot->tpAmb), prot->verAplic,
                             prot->digVal, QString::number(prot->cStat), QStringLiteral("NFe") + digitos, m_cfg.empresa});
        if (cancelada)
            ExecutarComando(QStringLiteral("update nfeserv set nfeserv_infcanc_dhrecbto = :0, nfeserv_infcanc_nprot = :1, nfeserv_infcanc_msg = :2 "
                                           "where nfeservchave = :3 and nfeservnfempparcod = :4 and coalesce(nfeserv_infcanc_nprot, '') = ''"),
                            {DataHoraRegistroNFe(r.cancelamento.dhRecbto), r.cancelamento.nProt, r.cancelamento.xMotivo,
                             QStringLiteral("NFe") + digitos, m_cfg.empresa});
    }
    Notificar(QStringLiteral("Status: %1").arg(r.cStat), 0);
    Notificar(QStringLiteral("Mensagem: ") + r.xMotivo, 0);
    Notificar(QStringLiteral("Recebimento: ") + (prot ? prot->dhRecbto : r.dhRecbto).toString(QStringLiteral("dd/MM/yyyy")), 0);
    // an authorised note is settled (the settlement's own checks decide); a cancelled or
    // denied one never
    if (!denegada && !cancelada) Efetivar();
}

void TServicoPVServNFe::Efetivar()
{
    // Each call makes a new settlement object for the current CodigoServico; its messages reach
    // the same listener with their kinds unchanged.
    TServicoPVServEfetivar efetivar(CodigoServico);
    efetivar.OnNotificar = [this](const QString &t, int k) { Notificar(t, k); };
    efetivar.Efetivar();
}
