/*
 * Talks to the tax authority's SOAP services: builds the requests, posts them and turns each XML
 * answer into a TRetornoSefazNFe. A call goes from a TClienteSefazNFe method through chamar, which
 * picks the address, to ChamarServicoSefaz for the HTTP exchange and on to LerRetornoSefazNFe for
 * the parsing. Failures of address, network or content that these steps detect come back as text
 * in erro, without ok being set. Even when ok is true the caller must judge cStat, since a refusal
 * is a valid answer too.
 */
#include "edocs/nfe/ServicoSefazNFe.h"

#include "edocs/nfe/EventoEPEC.h"
#include "edocs/xml/ArvoreXML.h"
#include "framework/db/AcessoServidor.h"
#include "framework/net/RequisicaoHTTP.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <memory>

namespace {

const QString NamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");

// Reads infProt and infEvento alike: chCTe and dhRegEvento step in when chNFe and dhRecbto are
// empty, so CT-e protocols and event answers fit the same type. A missing number becomes 0 and a
// missing time an invalid QDateTime, which protocoloInvalido looks for.
TProtocoloNFe lerProtocolo(const TNoXML &inf)
{
    TProtocoloNFe p;
    p.Id = inf.atributos.value(QStringLiteral("Id")).toString();
    p.tpAmb = inf.valor(QStringLiteral("tpAmb")).toInt();
    p.verAplic = inf.valor(QStringLiteral("verAplic"));
    p.chNFe = inf.valor(QStringLiteral("chNFe"));
    if (p.chNFe.isEmpty()) p.chNFe = inf.valor(QStringLiteral("chCTe"));
    const QString dh = inf.valor(QStringLiteral("dhRecbto")).isEmpty() ? inf.valor(QStringLiteral("dhRegEvento")) : inf.valor(QStringLiteral("dhRecbto"));
    p.dhRecbto = QDateTime::fromString(dh, Qt::ISODate);
    p.nProt = inf.valor(QStringLiteral("nProt"));
    p.digVal = inf.valor(QStringLiteral("digVal"));
    p.cStat = inf.valor(QStringLiteral("cStat")).toInt();
    p.xMotivo = inf.valor(QStringLiteral("xMotivo"));
    return p;
}

bool digitos(const QString &t, int n)
{
    // Without the size test an empty text would pass, as the loop would find nothing to refuse.
    if (t.size() != n) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

// A protocol that cannot be trusted: no key, another environment, no status, or an
// authorisation or denial without number and time.
QString protocoloInvalido(const TProtocoloNFe &p, int tpAmb)
{
    // The result is the reason, or an empty text when the protocol may be used. The key is tested
    // first because the later messages quote it.
    if (!digitos(p.chNFe, 44)) return QStringLiteral("um protocolo sem chave de acesso válida");
    if (p.cStat <= 0) return QStringLiteral("o protocolo da chave %1 não tem código de status").arg(p.chNFe);
    if (tpAmb > 0 && p.tpAmb != tpAmb) return QStringLiteral("o protocolo da chave %1 é de outro ambiente").arg(p.chNFe);
    // With these codes both number and time are required; any other positive status, such as a
    // refusal, passes without them.
    const bool comProtocolo = p.cStat == 100 || p.cStat == 150 || p.cStat == 110 || p.cStat == 301 || p.cStat == 302 ||
                              p.cStat == 135 || p.cStat == 136 || p.cStat == 155;
    if (comProtocolo && (p.nProt.isEmpty() || !p.dhRecbto.isValid()))
        return QStringLiteral("o protocolo da chave %1 não tem número ou data de recebimento").arg(p.chNFe);
    return {};
}

} // namespace

QByteArray MensagemStatusServicoNFe(int tpAmb, int cUF)
{
    return QStringLiteral("<consStatServ xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><cUF>%3</cUF><xServ>STATUS</xServ></consStatServ>")
        .arg(NamespaceNFe).arg(tpAmb).arg(cUF).toUtf8();
}

QByteArray MensagemLoteNFe(const QString &idLote, const QList<QByteArray> &notas)
{
    // indSinc is 1 for a single note and 0 for more: one note asks for its result in the same
    // answer, a larger batch for a receipt to query later.
    QByteArray m = QStringLiteral("<enviNFe xmlns=\"%1\" versao=\"4.00\"><idLote>%2</idLote><indSinc>%3</indSinc>")
                       .arg(NamespaceNFe, idLote)
                       .arg(notas.size() == 1 ? 1 : 0)
                       .toUtf8();
    for (QByteArray n : notas) {
        // XML allows a declaration just at the start of a document, so each note loses its own
        // before it goes inside enviNFe. n is a copy, so the caller's list keeps its text.
        if (n.startsWith("<?xml")) n = n.mid(n.indexOf("?>") + 2);
        m += n.trimmed();
    }
    return m + "</enviNFe>";
}

QByteArray MensagemRetornoAutorizacaoNFe(int tpAmb, const QString &recibo)
{
    // The receipt is text from an earlier answer, so it is escaped before it enters the markup.
    return QStringLiteral("<consReciNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><nRec>%3</nRec></consReciNFe>")
        .arg(NamespaceNFe).arg(tpAmb).arg(recibo.toHtmlEscaped()).toUtf8();
}

QByteArray MensagemConsultaNFe(int tpAmb, const QString &chave)
{
    return QStringLiteral("<consSitNFe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><xServ>CONSULTAR</xServ><chNFe>%3</chNFe></consSitNFe>")
        .arg(NamespaceNFe).arg(tpAmb).arg(chave.toHtmlEscaped()).toUtf8();
}

QByteArray EnvelopeSoapNFe(const QString &servico, const QByteArray &mensagem)
{
    // The message is appended as bytes after arg has run: a "%1" inside a note's text is not taken
    // for a marker, and the signed content is not converted.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/%1\">")
               .arg(servico)
               .toUtf8() +
           mensagem + "</nfeDadosMsg></soap12:Body></soap12:Envelope>";
}

// Reads the answer in layers: find the message, take its status, refuse a missing status or
// another environment, then collect protocols and events. Each failing check returns at once with
// erro set, and ok turns true at the very end, so a half-read answer does not pass for a good one.
// A single invalid protocol refuses the whole answer.
TRetornoSefazNFe LerRetornoSefazNFe(const QByteArray &resposta, const QString &raiz, int tpAmb)
{
    TRetornoSefazNFe r;
    QString erro;
    const auto arvore = LerArvoreXML(resposta, &erro);
    // The message comes wrapped in a SOAP envelope, hence the search by name from the root.
    const TNoXML *msg = arvore ? arvore->procurar(raiz) : nullptr;
    if (!msg) {
        r.erro = arvore ? QStringLiteral("Resposta inesperada da SEFAZ: a mensagem %1 não veio na resposta.").arg(raiz)
                        : QStringLiteral("Resposta inválida da SEFAZ: %1").arg(erro);
        return r;
    }
    // the answers of an event and of a number voiding carry their status inside infEvento / infInut
    const TNoXML *info = msg->filho(QStringLiteral("infEvento"));
    if (!info) info = msg->filho(QStringLiteral("infInut"));
    const TNoXML *base = info ? info : msg;
    r.cStat = base->valor(QStringLiteral("cStat")).toInt();
    r.xMotivo = base->valor(QStringLiteral("xMotivo"));
    r.verAplic = base->valor(QStringLiteral("verAplic"));
    r.tpAmb = base->valor(QStringLiteral("tpAmb")).toInt();
    r.chNFe = base->valor(QStringLiteral("chNFe"));
    if (r.chNFe.isEmpty()) r.chNFe = base->valor(QStringLiteral("chCTe"));
    if (info) {
        r.nProt = info->valor(QStringLiteral("nProt"));
        const QString dh = info->valor(QStringLiteral("dhRegEvento")).isEmpty() ? info->valor(QStringLiteral("dhRecbto"))
                                                                                  : info->valor(QStringLiteral("dhRegEvento"));
        r.dhRecbto = QDateTime::fromString(dh, Qt::ISODate);
    }
    // The receipt may come inside infRec or directly in the message; Enviar queries the batch with
    // it after a 103.
    if (const TNoXML *rec = msg->filho(QStringLiteral("infRec"))) r.nRec = rec->valor(QStringLiteral("nRec"));
    else r.nRec = msg->valor(QStringLiteral("nRec"));
    // toInt gives 0 for a missing or non-numeric cStat, so this catches both.
    if (r.cStat <= 0) {
        r.erro = QStringLiteral("Resposta inválida da SEFAZ: a mensagem %1 não tem código de status.").arg(raiz);
        return r;
    }
    // An answer without tpAmb reads as 0 and is refused too when the caller gives 1 or 2. A
    // caller's tpAmb of 0 skips the comparison.
    if (tpAmb > 0 && r.tpAmb != tpAmb) {
        r.erro = QStringLiteral("Resposta inválida da SEFAZ: a resposta é de outro ambiente (%1).").arg(r.tpAmb);
        return r;
    }
    QList<const TNoXML *> prots;
    msg->todos(QStringLiteral("protNFe"), prots);
    msg->todos(QStringLiteral("protCTe"), prots);
    for (const TNoXML *p : prots) {
        const TNoXML *inf = p->filho(QStringLiteral("infProt"));
        if (!inf) continue;
        TProtocoloNFe prot = lerProtocolo(*inf);
        const QString motivo = protocoloInvalido(prot, tpAmb);
        if (!motivo.isEmpty()) {
            r.erro = QStringLiteral("Resposta inválida da SEFAZ: %1.").arg(motivo);
            return r;
        }
        // The whole element is kept as text because MontarNFeProc needs it to archive the note
        // with its protocol.
        prot.xml = EscreverNoXML(*p);
        r.protocolos << prot;
    }
    // a query: the cancellation event among the note's events; only one of the key the answer
    // is about counts, one of another key is set aside for the caller to report
    QList<const TNoXML *> eventos;
    msg->todos(QStringLiteral("retEvento"), eventos);
    if (msg->nome != QLatin1String("retEventoCTe")) msg->todos(QStringLiteral("retEventoCTe"), eventos);
    for (const TNoXML *e : eventos) {
        const TNoXML *inf = e->filho(QStringLiteral("infEvento"));
        if (!inf || inf->valor(QStringLiteral("tpEvento")) != QLatin1String("110111")) continue;
        TProtocoloNFe c = lerProtocolo(*inf);
        // A cancellation request with any other status must not mark the note as cancelled.
        if (c.cStat != 135 && c.cStat != 155) continue;
        const QString motivo = protocoloInvalido(c, tpAmb);
        if (!motivo.isEmpty()) {
            r.erro = QStringLiteral("Resposta inválida da SEFAZ: %1.").arg(motivo);
            return r;
        }
        // With no key in the answer there is nothing to compare, so the event is set aside as
        // well. For an answer about key A with events of A and B, A fills cancelamento and B goes
        // to cancelamentosOutraChave.
        if (r.chNFe.isEmpty() || c.chNFe != r.chNFe) {
            r.cancelamentosOutraChave << c.chNFe;
            continue;
        }
        c.xml = EscreverNoXML(*e);
        r.cancelada = true;
        r.cancelamento = c;
    }
    // an event batch: every event's own answer (a registration must be whole to count)
    if (raiz == QLatin1String("retEnvEvento")) {
        for (const TNoXML *e : eventos) {
            const TNoXML *inf = e->filho(QStringLiteral("infEvento"));
            if (!inf) continue;
            TProtocoloNFe ev = lerProtocolo(*inf);
            // Here 135 and 136 must come with key, number and time. An event with another status
            // is kept unchecked, so the caller can still read its xMotivo.
            if (ev.cStat == 135 || ev.cStat == 136) {
                const QString motivo = protocoloInvalido(ev, tpAmb);
                if (!motivo.isEmpty()) {
                    r.erro = QStringLiteral("Resposta inválida da SEFAZ: %1.").arg(motivo);
                    return r;
                }
            }
            ev.xml = EscreverNoXML(*e);
            r.eventos << ev;
        }
    }
    r.ok = true;
    return r;
}

QString MensagemCancelamentoOutraChaveNFe(const QString &chaveEvento, const QString &chaveConsultada)
{
    return QStringLiteral("A SEFAZ informou um cancelamento da chave %1, que não é a consultada (%2); ele foi ignorado.")
        .arg(chaveEvento, chaveConsultada);
}

// Places the signed note and its protocol side by side under nfeProc. Both lose their XML
// declaration, which would make the result ill-formed in the middle of it. Trimming touches just
// the whitespace around them, so the signed element keeps its bytes and its signature still
// matches.
QByteArray MontarNFeProc(const QByteArray &nfeAssinada, const QByteArray &protNFe)
{
    QByteArray nfe = nfeAssinada;
    if (nfe.startsWith("<?xml")) nfe = nfe.mid(nfe.indexOf("?>") + 2);
    QByteArray prot = protNFe;
    if (prot.startsWith("<?xml")) prot = prot.mid(prot.indexOf("?>") + 2);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">" +
           nfe.trimmed() + prot.trimmed() + "</nfeProc>";
}

// Default for a service without EPEC: an implementation need not override it, and its caller gets
// a readable erro. TClienteSefazNFe has its own version.
TRetornoSefazNFe IServicoSefazNFe::RegistrarEPEC(const QString &, const QList<QByteArray> &)
{
    TRetornoSefazNFe r;
    r.erro = QStringLiteral("O registro de EPEC não está disponível neste serviço.");
    return r;
}

// Each address is the base plus the service name: a base "B//" gives "B/NFeAutorizacao4". The
// event service is stored as "EPEC", the key RegistrarEPEC asks for, though its path ends in
// NFeRecepcaoEvento4. An empty base, or one made of slashes alone, gives no addresses.
TEnderecosSefazNFe TEnderecosSefazNFe::DeBase(QString base)
{
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    TEnderecosSefazNFe e;
    if (base.isEmpty()) return e;
    for (const char *s : {"NFeStatusServico4", "NFeAutorizacao4", "NFeRetAutorizacao4", "NFeConsultaProtocolo4"})
        e.servicos.insert(QString::fromLatin1(s), base + QLatin1Char('/') + QString::fromLatin1(s));
    e.servicos.insert(QStringLiteral("EPEC"), base + QStringLiteral("/NFeRecepcaoEvento4"));
    return e;
}

// Goes through the INI in two steps: autorizadores maps the state to an authoriser, then the group
// named authoriser-environment holds the addresses. For " sp " the key is SP; with an authoriser X
// and tpAmb 2 the group is X-homologacao, as for any tpAmb but 1. `erro` is written without a
// test, so it must point to a QString.
TEnderecosSefazNFe TEnderecosSefazNFe::DoArquivo(const QString &arquivo, const QString &uf, int tpAmb, QString *erro)
{
    TEnderecosSefazNFe e;
    if (!QFileInfo::exists(arquivo)) {
        *erro = QStringLiteral("A lista de endereços da SEFAZ (%1) não foi encontrada.").arg(arquivo);
        return e;
    }
    QSettings ini(arquivo, QSettings::IniFormat);
    const QString ambiente = tpAmb == 1 ? QStringLiteral("producao") : QStringLiteral("homologacao");
    const QString autorizador = ini.value(QStringLiteral("autorizadores/") + uf.trimmed().toUpper()).toString().trimmed();
    if (autorizador.isEmpty()) {
        *erro = QStringLiteral("A lista de endereços da SEFAZ não tem o autorizador do estado \"%1\".").arg(uf.trimmed());
        return e;
    }
    ini.beginGroup(autorizador + QLatin1Char('-') + ambiente);
    for (const QString &chave : ini.childKeys()) e.servicos.insert(chave, ini.value(chave).toString().trimmed());
    ini.endGroup();
    // Read after endGroup, because the AN group lies outside the authoriser's. Its EPEC address,
    // when present, replaces one found in that group.
    const QString epec = ini.value(QStringLiteral("AN-") + ambiente + QStringLiteral("/EPEC")).toString().trimmed();
    if (!epec.isEmpty()) e.servicos.insert(QStringLiteral("EPEC"), epec);
    // The list is returned even so, and just the authorisation address is checked; a call to
    // another absent service reports it by itself.
    if (e.servicos.value(QStringLiteral("NFeAutorizacao4")).isEmpty())
        *erro = QStringLiteral("A lista de endereços da SEFAZ não tem os serviços de %1 em %2.").arg(autorizador, ambiente);
    return e;
}

bool TEnderecosSefazNFe::usaHttps() const
{
    // One HTTPS address, in any letter case, is enough for CriarServicoSefazNFe to load the
    // certificate, even when the other services use HTTP.
    for (const QString &u : servicos)
        if (u.startsWith(QLatin1String("https:"), Qt::CaseInsensitive)) return true;
    return false;
}

QString ArquivoEnderecosSefazNFe() { return QDir(PastaPrograma()).filePath(QStringLiteral("sefaz-nfe.ini")); }

TClienteSefazNFe::TClienteSefazNFe(QString enderecoBase, int tpAmb, int cUF, int tempoLimiteMs, QSslConfiguration ssl)
    : TClienteSefazNFe(TEnderecosSefazNFe::DeBase(std::move(enderecoBase)), tpAmb, cUF, tempoLimiteMs, std::move(ssl))
{
}

TClienteSefazNFe::TClienteSefazNFe(TEnderecosSefazNFe enderecos, int tpAmb, int cUF, int tempoLimiteMs, QSslConfiguration ssl)
    : m_enderecos(std::move(enderecos)), m_tpAmb(tpAmb), m_cUF(cUF), m_tempo(tempoLimiteMs), m_ssl(std::move(ssl))
{
}

// Makes one request and waits for its answer. Failures are sorted from the outside in: address,
// timeout, no connection, HTTP status. Just a response that passes them all reaches the parser, so
// the body of an HTTP error is not read.
TRetornoSefazNFe ChamarServicoSefaz(const QString &endereco, const TPedidoSefaz &pedido, int tpAmb, int tempoLimiteMs,
                                    const QSslConfiguration &sslConfig)
{
    TRetornoSefazNFe r;
    const QUrl url(endereco);
    // QUrl gives the scheme in lower case, so "HTTPS" passes too. A service absent from the
    // address table arrives as an empty text and stops here.
    if (endereco.isEmpty() || !url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        r.erro = QStringLiteral("O endereço do serviço da SEFAZ não está configurado.");
        return r;
    }
    const TCabecalhosHTTP cabecalhos = {
        {"Content-Type", QStringLiteral("application/soap+xml; charset=utf-8; action=\"%1/%2\"").arg(pedido.wsdl, pedido.servico).toUtf8()}};
    // A null configuration, as CriarServicoSefazNFe leaves it without HTTPS, is replaced by Qt's
    // default. It is passed on for https addresses alone.
    const QSslConfiguration ssl = sslConfig.isNull() ? QSslConfiguration::defaultConfiguration() : sslConfig;
    // Element, namespace and service all come from pedido, so services with another WSDL or data
    // element can share this envelope.
    const QByteArray envelope =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                       "<soap12:Body><%1 xmlns=\"%2/%3\">")
            .arg(pedido.elementoDados, pedido.wsdl, pedido.servico)
            .toUtf8() +
        pedido.mensagem + "</" + pedido.elementoDados.toUtf8() + "></soap12:Body></soap12:Envelope>";
    const TRespostaHTTP resposta =
        EnviarHTTPAguardando(url, cabecalhos, envelope, tempoLimiteMs, url.scheme() == QLatin1String("https") ? &ssl : nullptr);
    if (resposta.tempoEsgotado) {
        // Integer division: 30000 ms reads as 30 seconds, 1500 ms as 1.
        r.erro = QStringLiteral("A SEFAZ não respondeu em %1 segundos.").arg(tempoLimiteMs / 1000);
        return r;
    }
    if (resposta.status == 0) {
        r.erro = QStringLiteral("Não foi possível comunicar com a SEFAZ: %1").arg(resposta.erroRede.isEmpty() ? resposta.erro : resposta.erroRede);
        return r;
    }
    if (!resposta.ok) {
        r.erro = QStringLiteral("A SEFAZ respondeu com o erro HTTP %1.").arg(resposta.status);
        return r;
    }
    return LerRetornoSefazNFe(resposta.corpo, pedido.raiz, tpAmb);
}

// `servico` names the operation in the SOAP action and namespace; `endereco`, when given, is the
// key of the address table instead. An absent key yields an empty address, which
// ChamarServicoSefaz reports.
TRetornoSefazNFe TClienteSefazNFe::chamar(const QString &servico, const QByteArray &mensagem, const QString &raiz, const QString &endereco)
{
    return ChamarServicoSefaz(m_enderecos.servicos.value(endereco.isEmpty() ? servico : endereco),
                              {QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl"), servico, QStringLiteral("nfeDadosMsg"), mensagem, raiz},
                              m_tpAmb, m_tempo, m_ssl);
}

TRetornoSefazNFe TClienteSefazNFe::StatusServico()
{
    // The last argument is the element expected in the answer; LerRetornoSefazNFe refuses an
    // answer that lacks it, so it must match the service called.
    return chamar(QStringLiteral("NFeStatusServico4"), MensagemStatusServicoNFe(m_tpAmb, m_cUF), QStringLiteral("retConsStatServ"));
}

TRetornoSefazNFe TClienteSefazNFe::Autorizar(const QString &idLote, const QList<QByteArray> &notas)
{
    return chamar(QStringLiteral("NFeAutorizacao4"), MensagemLoteNFe(idLote, notas), QStringLiteral("retEnviNFe"));
}

TRetornoSefazNFe TClienteSefazNFe::RetornoAutorizacao(const QString &recibo)
{
    return chamar(QStringLiteral("NFeRetAutorizacao4"), MensagemRetornoAutorizacaoNFe(m_tpAmb, recibo), QStringLiteral("retConsReciNFe"));
}

TRetornoSefazNFe TClienteSefazNFe::Consultar(const QString &chave)
{
    return chamar(QStringLiteral("NFeConsultaProtocolo4"), MensagemConsultaNFe(m_tpAmb, chave), QStringLiteral("retConsSitNFe"));
}

TRetornoSefazNFe TClienteSefazNFe::RegistrarEPEC(const QString &idLote, const QList<QByteArray> &eventos)
{
    // The service name and the address key differ here, because the "EPEC" entry may come from the
    // AN group and not from the state's authoriser. The root retEnvEvento is also what makes
    // LerRetornoSefazNFe fill eventos.
    return chamar(QStringLiteral("NFeRecepcaoEvento4"), MensagemLoteEPEC(idLote, eventos), QStringLiteral("retEnvEvento"), QStringLiteral("EPEC"));
}
