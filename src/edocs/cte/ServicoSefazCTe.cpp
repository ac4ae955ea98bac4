/*
 * Builds the CT-e request messages and sends them through one shared call, chamar, which adds the
 * service name to the configured base and names the root element expected in the answer. Reception
 * is the one message that is compressed; the others travel as plain XML. Voiding and event
 * messages are built here unsigned, signed by the caller and then handed to the client, so their
 * content must not change after that.
 */
#include "edocs/cte/ServicoSefazCTe.h"

#include <zlib.h>

namespace {

const QString kNsCTeSefaz = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// An XML declaration may stand only at the very start of a document, so it has to go before the
// message is placed inside the SOAP envelope. Text without one, such as Base64, is just trimmed.
QByteArray semDeclaracao(QByteArray x)
{
    if (x.startsWith("<?xml")) x = x.mid(x.indexOf("?>") + 2);
    return x.trimmed();
}

QString esc(const QString &t) { return t.toHtmlEscaped(); }

} // namespace

// Fixed widths, zero-filled: state 35, model 57, series 1 and number 123 give "ID35", the CNPJ,
// "57", "001" and "000000123" twice. The CNPJ is not padded, so it must arrive as its 14 bare
// digits.
QString TInutilizacaoCTe::Id() const
{
    return QStringLiteral("ID%1%2%3%4%5%6")
        .arg(cUF, 2, 10, QLatin1Char('0'))
        .arg(CNPJ)
        .arg(mod, 2, 10, QLatin1Char('0'))
        .arg(serie, 3, 10, QLatin1Char('0'))
        .arg(nCTIni, 9, 10, QLatin1Char('0'))
        .arg(nCTFin, 9, 10, QLatin1Char('0'));
}

// The event type, the access key and the sequence in three digits: the default sequence 1 ends the
// Id in "001", while the message's own nSeqEvento field carries a plain 1.
QString TCancelamentoCTe::Id() const { return QStringLiteral("ID110111") + chCTe + QStringLiteral("%1").arg(nSeqEvento, 3, 10, QLatin1Char('0')); }

QByteArray MensagemRecepcaoCTe(const QByteArray &cteAssinado)
{
    const QByteArray dados = semDeclaracao(cteAssinado);
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);   // gzip wrapper
    // deflate is called just once, with Z_FINISH, so the buffer must hold the whole result from
    // the start; deflateBound gives the worst case for this input.
    QByteArray saida(int(deflateBound(&z, uLong(dados.size())) + 32), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dados.constData()));
    z.avail_in = uInt(dados.size());
    z.next_out = reinterpret_cast<Bytef *>(saida.data());
    z.avail_out = uInt(saida.size());
    deflate(&z, Z_FINISH);
    // Cut to the bytes really written, or the uninitialised rest of the buffer would be encoded as
    // well.
    saida.resize(int(z.total_out));
    deflateEnd(&z);
    return saida.toBase64();
}

QByteArray DescompactarMensagemCTe(const QByteArray &base64)
{
    const QByteArray dados = QByteArray::fromBase64(base64.trimmed());
    z_stream z{};
    // Adding 32 makes zlib recognise a gzip or a zlib header by itself.
    if (inflateInit2(&z, 15 + 32) != Z_OK) return {};
    QByteArray saida;
    char bloco[16384];
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(dados.constData()));
    z.avail_in = uInt(dados.size());
    int rc = Z_OK;
    // One block per round: 40,000 bytes of text come out as 16,384, 16,384 and 7,232. Input that
    // ends too early makes inflate report an error instead of Z_OK, which ends the loop; the
    // partial text is then dropped and an empty array returned.
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(bloco);
        z.avail_out = sizeof bloco;
        rc = inflate(&z, Z_NO_FLUSH);
        saida.append(bloco, int(sizeof bloco - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? saida : QByteArray();
}

QByteArray MensagemConsultaCTe(int tpAmb, const QString &chave)
{
    return QStringLiteral("<consSitCTe xmlns=\"%1\" versao=\"4.00\"><tpAmb>%2</tpAmb><xServ>CONSULTAR</xServ><chCTe>%3</chCTe></consSitCTe>")
        .arg(kNsCTeSefaz).arg(tpAmb).arg(esc(chave)).toUtf8();
}

// The year goes in two digits (2031 as 31), and series and number go unpadded, unlike in the Id.
// The justification is filled in last because arg() replaces the lowest marker left: a "%5" typed
// by the user would otherwise be taken for one.
QByteArray MensagemInutilizacaoCTe(const TInutilizacaoCTe &i)
{
    return QStringLiteral("<inutCTe xmlns=\"%1\" versao=\"4.00\"><infInut Id=\"%2\"><tpAmb>%3</tpAmb><xServ>INUTILIZAR</xServ>"
                          "<cUF>%4</cUF><ano>%5</ano><CNPJ>%6</CNPJ><mod>%7</mod><serie>%8</serie><nCTIni>%9</nCTIni>"
                          "<nCTFin>%10</nCTFin><xJust>%11</xJust></infInut></inutCTe>")
        .arg(kNsCTeSefaz, i.Id())
        .arg(i.tpAmb)
        .arg(i.cUF, 2, 10, QLatin1Char('0'))
        .arg(i.ano % 100, 2, 10, QLatin1Char('0'))
        .arg(esc(i.CNPJ))
        .arg(i.mod)
        .arg(i.serie)
        .arg(i.nCTIni)
        .arg(i.nCTFin)
        .arg(esc(i.xJust.trimmed()))
        .toUtf8();
}

// The protocol and the justification share one arg() call, which fills both markers at once, so a
// percent sign in the free text is not read as a marker.
QByteArray MensagemCancelamentoCTe(const TCancelamentoCTe &c)
{
    return QStringLiteral("<eventoCTe xmlns=\"%1\" versao=\"4.00\"><infEvento Id=\"%2\"><cOrgao>%3</cOrgao><tpAmb>%4</tpAmb>"
                          "<CNPJ>%5</CNPJ><chCTe>%6</chCTe><dhEvento>%7</dhEvento><tpEvento>110111</tpEvento>"
                          "<nSeqEvento>%8</nSeqEvento><detEvento versaoEvento=\"4.00\"><evCancCTe><descEvento>Cancelamento</descEvento>"
                          "<nProt>%9</nProt><xJust>%10</xJust></evCancCTe></detEvento></infEvento></eventoCTe>")
        .arg(kNsCTeSefaz, c.Id())
        .arg(c.cOrgao, 2, 10, QLatin1Char('0'))
        .arg(c.tpAmb)
        .arg(esc(c.CNPJ), esc(c.chCTe), c.dhEvento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-03:00"))
        .arg(c.nSeqEvento)
        .arg(esc(c.nProt), esc(c.xJust.trimmed()))
        .toUtf8();
}

// All trailing slashes are removed because chamar adds one itself; a base made only of slashes
// becomes empty and is then reported as not configured.
TClienteSefazCTe::TClienteSefazCTe(QString enderecoBase, int tpAmb, int tempoLimiteMs, QSslConfiguration ssl)
    : m_base(std::move(enderecoBase)), m_tpAmb(tpAmb), m_tempo(tempoLimiteMs), m_ssl(std::move(ssl))
{
    while (m_base.endsWith(QLatin1Char('/'))) m_base.chop(1);
}

TRetornoSefazNFe TClienteSefazCTe::chamar(const QString &servico, const QByteArray &mensagem, const QString &raiz)
{
    // the CT-e's address is the one base of the workstation's INI: the message names its key
    if (m_base.trimmed().isEmpty()) {
        TRetornoSefazNFe r;
        r.erro = QString::fromUtf8(MsgEnderecoSefazCTe);
        return r;
    }
    return ChamarServicoSefaz(m_base.isEmpty() ? QString() : m_base + QLatin1Char('/') + servico,
                              {QStringLiteral("http://www.portalfiscal.inf.br/cte/wsdl"), servico, QStringLiteral("cteDadosMsg"),
                                       semDeclaracao(mensagem), raiz},
                              m_tpAmb, m_tempo, m_ssl);
}

TRetornoSefazNFe TClienteSefazCTe::Autorizar(const QByteArray &cteAssinado)
{
    return chamar(QStringLiteral("CTeRecepcaoSincV4"), MensagemRecepcaoCTe(cteAssinado), QStringLiteral("retCTe"));
}

TRetornoSefazNFe TClienteSefazCTe::Consultar(const QString &chave)
{
    return chamar(QStringLiteral("CTeConsultaV4"), MensagemConsultaCTe(m_tpAmb, chave), QStringLiteral("retConsSitCTe"));
}

TRetornoSefazNFe TClienteSefazCTe::Inutilizar(const QByteArray &inutAssinada)
{
    return chamar(QStringLiteral("CTeInutilizacaoV4"), inutAssinada, QStringLiteral("retInutCTe"));
}

TRetornoSefazNFe TClienteSefazCTe::Evento(const QByteArray &eventoAssinado)
{
    return chamar(QStringLiteral("CTeRecepcaoEventoV4"), eventoAssinado, QStringLiteral("retEventoCTe"));
}
