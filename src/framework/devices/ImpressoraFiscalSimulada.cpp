/*
 * Simulates a fiscal printer with two files in one folder: a JSON state (counters, rates, payment
 * forms, open coupon) and a memory holding one line per recorded document. Printing calls ask
 * podeImprimir, load the state, check it, change their copy and leave through concluir or falhar,
 * which save it. A coupon lives in the state from AbreCupom through VendeItem, SubtotalizaCupom
 * and EfetuaFormaPagamento, and reaches the memory in TerminaFechamentoCupom or CancelaCupom.
 * Reports are computed from the memory or a downloaded copy of it. Marker files in the folder
 * switch on conditions such as printer off or no paper.
 */
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// Success is 1 and the failures are negative, so results must be compared with kOkECF; a plain
// truth test would take a failure for success.
constexpr int kOkECF = 1;
constexpr int kErroExecucaoECF = -1;
constexpr int kParametroInvalidoECF = -2;
constexpr int kAliquotaNaoProgramadaECF = -3;
constexpr int kDesligadaECF = -6;
constexpr int kFormaNaoProgramadaECF = -24;
constexpr int kStatusDiferenteECF = -27;
constexpr int kMaximoAliquotasECF = 16;
constexpr int kMaximoFormasECF = 20;

const QString kArquivoEstadoECF = QStringLiteral("estado.json");
const QString kArquivoMemoriaECF = QStringLiteral("mfd.jsonl");
const QString kCabecalhoMFD = QStringLiteral("MFD");

// Writes UTF-8 lines, each ended by CR LF, the last one included. The result is that of commit,
// and callers turn false into kErroExecucaoECF.
bool GravarLinhasECF(const QString &arquivo, const QStringList &linhas)
{
    TArquivoGerado f(arquivo);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const QString &l : linhas) f.write(l.toUtf8() + "\r\n");
    return f.commit();
}

// A slash in the text selects dd/MM/yyyy, otherwise ddMMyyyy is expected, which lets one helper
// serve calls that use either form. Text that doesn't fit gives an invalid QDate, and callers must
// test for it.
QDate DataECF(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.contains(QLatin1Char('/'))) return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return QDate::fromString(t, QStringLiteral("ddMMyyyy"));
}

// Money is kept in the state as text, so it never passes through a JSON floating-point number and
// keeps its exact cents.
Decimal DecimalEstadoECF(const QJsonValue &v)
{
    Decimal d;
    Decimal::tentarLer(v.toString(), d);
    return d;
}

// what a memory file holds: the printer's identification and its documents
struct MemoriaLidaECF {
    bool valida = false;
    TIdentificacaoECF ecf;
    std::vector<TDocumentoECF> documentos;
};

// Reads back what DownloadMFD wrote: a header "MFD|serial|brand|model", then one JSON document per
// line. valida stays false when the file can't be opened or the header doesn't fit, and callers
// must test it before using the rest.
MemoriaLidaECF LerMemoriaECF(const QString &arquivo)
{
    MemoriaLidaECF m;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return m;
    const QList<QByteArray> linhas = f.readAll().split('\n');
    if (linhas.isEmpty()) return m;
    const QStringList cab = QString::fromUtf8(linhas.front()).trimmed().split(QLatin1Char('|'));
    if (cab.size() < 4 || cab[0] != kCabecalhoMFD) return m;
    m.ecf.serie = cab[1];
    m.ecf.marca = cab[2];
    m.ecf.modelo = cab[3];
    for (int i = 1; i < linhas.size(); ++i) {
        // DownloadMFD ends lines with CR LF while the split is on LF alone, so trimming drops the
        // CR. The empty piece after the last line end is skipped.
        const QByteArray l = linhas[i].trimmed();
        if (l.isEmpty()) continue;
        m.documentos.push_back(TDocumentoECF::deJson(QJsonDocument::fromJson(l).object()));
    }
    // A header without documents is still valid: it is the download of a period in which nothing
    // was printed.
    m.valida = true;
    return m;
}

// Lays out one document as printed text, opened by a 48-character rule. A tipo missing from the
// titles is printed as it stands.
QStringList TextoDocumentoECF(const TDocumentoECF &d)
{
    static const QHash<QString, QString> titulos{{QStringLiteral("CF"), QStringLiteral("CUPOM FISCAL")},
                                                 {QStringLiteral("LX"), QStringLiteral("LEITURA X")},
                                                 {QStringLiteral("RZ"), QStringLiteral("REDUÇÃO Z")},
                                                 {QStringLiteral("LMF"), QStringLiteral("LEITURA DA MEMÓRIA FISCAL")}};
    QStringList l;
    l << QString(48, QLatin1Char('-'));
    l << QStringLiteral("%1 %2   COO:%3").arg(d.data.toString(QStringLiteral("dd/MM/yyyy")), d.hora.toString(QStringLiteral("HH:mm:ss")))
             .arg(d.coo, 6, 10, QLatin1Char('0'));
    l << titulos.value(d.tipo, d.tipo) + (d.cancelado ? QStringLiteral(" - CANCELADO") : QString());
    if (!d.cpfCnpj.isEmpty()) l << QStringLiteral("CPF/CNPJ consumidor: ") + d.cpfCnpj;
    // Code and description are cut so that the line fits the 48 columns: 3 + 1 + 13 + 1 + 29 = 47.
    // The number is filled in first and both texts in one arg call, so a "%1" inside a description
    // isn't taken for a placeholder.
    for (const TItemDocumentoECF &i : d.itens)
        l << QStringLiteral("%1 %2 %3").arg(i.sequencia, 3, 10, QLatin1Char('0')).arg(i.codigo.left(13).leftJustified(13), i.descricao.left(29))
          << QStringLiteral("    %1 %2 x %3 %4 %5%6")
                 .arg(i.quantidade.paraTextoBR(3, false), i.unidade, i.valorUnitario.paraTextoBR(2, false), i.totalizador,
                      i.total().paraTextoBR(2, false), i.cancelado ? QStringLiteral(" CANCELADO") : QString());
    if (d.tipo == QLatin1String("CF")) {
        // The subtotal line appears only when SubtotalizaCupom received a text; closing through
        // IniciaFechamentoCupom leaves it empty.
        if (!d.textoSubtotal.isEmpty()) l << d.textoSubtotal + QLatin1Char(' ') + d.subtotal().paraTextoBR(2, false);
        if (!d.desconto.ehZero()) l << QStringLiteral("DESCONTO  ") + d.desconto.paraTextoBR(2, false);
        if (!d.acrescimo.ehZero()) l << QStringLiteral("ACRÉSCIMO ") + d.acrescimo.paraTextoBR(2, false);
        l << QStringLiteral("TOTAL R$  ") + d.total().paraTextoBR(2, false);
        for (const TPagamentoDocumentoECF &p : d.pagamentos) l << p.forma + QLatin1Char(' ') + p.valor.paraTextoBR(2, false);
    }
    if (d.tipo == QLatin1String("RZ"))
        l << QStringLiteral("CRZ:%1 CRO:%2 VENDA BRUTA %3 GT %4")
                 .arg(d.crz)
                 .arg(d.cro)
                 .arg(d.vendaBruta.paraTextoBR(2, false), d.grandeTotal.paraTextoBR(2, false));
    return l;
}

} // namespace

// The folder is created here because the state, memory and marker files are all written directly
// into it.
TImpressoraFiscalSimulada::TImpressoraFiscalSimulada(QString pasta) : m_pasta(std::move(pasta)) { QDir().mkpath(m_pasta); }

QString TImpressoraFiscalSimulada::PastaPadrao()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/ecf");
}

// Tests for a file in the printer's folder. Conditions such as printer off, NAK or no paper are
// simulated by the mere presence of a marker file; its content isn't read.
bool TImpressoraFiscalSimulada::existe(const QString &nome) const { return QFile::exists(m_pasta + QLatin1Char('/') + nome); }

// Loads the whole state anew on each call, so callers work on their own copy and nothing changes
// until it is saved. Although const, it writes the state file when there is no usable one yet.
QJsonObject TImpressoraFiscalSimulada::lerEstado() const
{
    QFile f(m_pasta + QLatin1Char('/') + kArquivoEstadoECF);
    QJsonObject e;
    if (f.open(QIODevice::ReadOnly)) e = QJsonDocument::fromJson(f.readAll()).object();
    // The serial tells a usable state from a missing or unreadable one; without it a new printer
    // is made up.
    if (e.value(QStringLiteral("serie")).toString().isEmpty()) {
        // a new printer: its serial, three ICMS rates and cash
        QString serie = QStringLiteral("BE");
        // "BE" plus 13 random digits make the 15 characters of a serial.
        for (int i = 0; i < TamanhoNumeroSerieECF - 2; ++i) serie += QChar(u'0' + QRandomGenerator::global()->bounded(10));
        e = QJsonObject{{QStringLiteral("serie"), serie},
                        {QStringLiteral("coo"), 0},
                        {QStringLiteral("ccf"), 0},
                        {QStringLiteral("crz"), 0},
                        {QStringLiteral("cro"), 1},
                        {QStringLiteral("gt"), QStringLiteral("0")},
                        {QStringLiteral("aliquotas"), QJsonArray{QStringLiteral("T1800"), QStringLiteral("T1200"), QStringLiteral("T0700")}},
                        {QStringLiteral("formas"), QJsonArray{QStringLiteral("Dinheiro")}}};
        // Saved at once, otherwise the next call would draw another serial.
        gravarEstado(e);
    }
    return e;
}

void TImpressoraFiscalSimulada::gravarEstado(const QJsonObject &estado) const
{
    TArquivoGerado f(m_pasta + QLatin1Char('/') + kArquivoEstadoECF);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QJsonDocument(estado).toJson());
        f.commit();
    }
}

// Appends one document to the memory. The compact JSON form holds no line break, which Documentos
// relies on when it splits the file at line feeds.
void TImpressoraFiscalSimulada::registrar(const TDocumentoECF &d) const
{
    AcrescentarArquivoGerado(m_pasta + QLatin1Char('/') + kArquivoMemoriaECF, QJsonDocument(d.paraJson()).toJson(QJsonDocument::Compact) + '\n');
}

// Rereads the whole memory in the order of recording; CancelaCupom depends on that order to find
// the last document. A memory that can't be opened, as on a new printer, gives an empty list.
std::vector<TDocumentoECF> TImpressoraFiscalSimulada::Documentos() const
{
    std::vector<TDocumentoECF> r;
    QFile f(m_pasta + QLatin1Char('/') + kArquivoMemoriaECF);
    if (!f.open(QIODevice::ReadOnly)) return r;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) r.push_back(TDocumentoECF::deJson(QJsonDocument::fromJson(l).object()));
    return r;
}

int TImpressoraFiscalSimulada::AcionamentosGaveta() const { return lerEstado().value(QStringLiteral("acionamentos")).toInt(); }

// Brand and model follow the number stored by Configurar, so a change of model shows in the header
// of later downloads.
TIdentificacaoECF TImpressoraFiscalSimulada::identificacao() const
{
    const QJsonObject e = lerEstado();
    TIdentificacaoECF ecf;
    ecf.serie = e.value(QStringLiteral("serie")).toString();
    // a printer never configured answers as the Bematech it was made
    const TModeloECF modelo = TModeloECF(e.value(QStringLiteral("modelo")).toInt(int(TModeloECF::Bematech)));
    ecf.marca = MarcaModeloECF(modelo);
    ecf.modelo = NomeModeloECF(modelo);
    return ecf;
}

// Gate for calls that print. Printer off is tested first and wins over the other conditions; NAK
// and no paper share one code, and RetornoImpressoraMFD tells them apart. Queries test only for
// printer off, so they still answer without paper.
int TImpressoraFiscalSimulada::podeImprimir() const
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    if (existe(ArquivoNAK) || existe(ArquivoSemPapel)) return kStatusDiferenteECF;
    return kOkECF;
}

// The open fiscal day, or today when none is open. The result alone doesn't tell these apart, so
// callers that care also test whether the state contains "movimento".
QDate TImpressoraFiscalSimulada::movimentoAberto(const QJsonObject &estado) const
{
    const QDate m = QDate::fromString(estado.value(QStringLiteral("movimento")).toString(), Qt::ISODate);
    return m.isValid() ? m : agora().date();
}

// Marks the last command as failed, which RetornoImpressoraMFD reports in ST2, and passes the code
// through. It saves the whole state object, so callers must finish their checks before changing
// it, or a refused command would leave half its changes behind.
int TImpressoraFiscalSimulada::falhar(QJsonObject &estado, int codigo) const
{
    estado[QStringLiteral("falhou")] = true;
    gravarEstado(estado);
    return codigo;
}

// Clears the failure mark and saves the changes the caller made to its copy. A successful path
// that returned without it would lose them.
int TImpressoraFiscalSimulada::concluir(QJsonObject &estado) const
{
    estado[QStringLiteral("falhou")] = false;
    gravarEstado(estado);
    return kOkECF;
}

int TImpressoraFiscalSimulada::VerificaEstadoGaveta(int &estado)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    estado = existe(ArquivoGavetaAberta) ? 0 : 1;
    return kOkECF;
}

// Opening leaves the marker file that VerificaEstadoGaveta reads as open, and counts the opening
// for AcionamentosGaveta.
int TImpressoraFiscalSimulada::AcionaGaveta()
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QJsonObject e = lerEstado();
    e[QStringLiteral("acionamentos")] = e.value(QStringLiteral("acionamentos")).toInt() + 1;
    GravarArquivoGerado(m_pasta + QLatin1Char('/') + ArquivoGavetaAberta, QByteArray());
    return concluir(e);
}

// While a coupon is open its own COO is given, afterwards that of the last coupon closed or
// cancelled while open. COO 42 becomes "000042", and a printer without coupons answers "000000".
int TImpressoraFiscalSimulada::NumeroCupom(QString &cupom)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    const QJsonObject e = lerEstado();
    const QJsonObject aberto = e.value(QStringLiteral("cupom")).toObject();
    const int coo = aberto.isEmpty() ? e.value(QStringLiteral("ultimocupom")).toInt() : aberto.value(QStringLiteral("coo")).toInt();
    cupom = QStringLiteral("%1").arg(coo, TamanhoNumeroCupomECF, 10, QLatin1Char('0'));
    return kOkECF;
}

int TImpressoraFiscalSimulada::NumeroSerie(QString &serie)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    serie = lerEstado().value(QStringLiteral("serie")).toString().leftJustified(TamanhoNumeroSerieECF, QLatin1Char(' '), true);
    return kOkECF;
}

// Prints an X reading. It is refused while a coupon is open and once today's Z is done.
int TImpressoraFiscalSimulada::LeituraX()
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    const QDate hoje = agora().date();
    if (!e.value(QStringLiteral("cupom")).toObject().isEmpty()) return falhar(e, kErroExecucaoECF);
    if (QDate::fromString(e.value(QStringLiteral("ultimaz")).toString(), Qt::ISODate) == hoje) return falhar(e, kErroExecucaoECF);
    TDocumentoECF d;
    d.tipo = QStringLiteral("LX");
    d.coo = e.value(QStringLiteral("coo")).toInt() + 1;
    d.data = hoje;
    d.hora = agora().time();
    d.movimento = movimentoAberto(e);
    e[QStringLiteral("coo")] = d.coo;
    // The first document of a day opens it: its COO becomes the initial one that ReducaoZ later
    // reports. AbreCupom does the same when the coupon comes first.
    if (!e.contains(QStringLiteral("movimento"))) {
        e[QStringLiteral("movimento")] = d.movimento.toString(Qt::ISODate);
        e[QStringLiteral("cooinicial")] = d.coo;
    }
    registrar(d);
    return concluir(e);
}

// Closes the fiscal day, using the printer's own clock and ignoring both arguments. The day may be
// an earlier one that was left open: data is then today, while movimento stays the day being
// closed.
int TImpressoraFiscalSimulada::ReducaoZ(const QString &, const QString &)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    const QDate hoje = agora().date();
    if (!e.value(QStringLiteral("cupom")).toObject().isEmpty()) return falhar(e, kErroExecucaoECF);
    const bool comMovimento = e.contains(QStringLiteral("movimento"));
    // a day closed already, with nothing printed since
    if (!comMovimento && QDate::fromString(e.value(QStringLiteral("ultimaz")).toString(), Qt::ISODate) == hoje) return falhar(e, kErroExecucaoECF);
    TDocumentoECF z;
    z.tipo = QStringLiteral("RZ");
    z.coo = e.value(QStringLiteral("coo")).toInt() + 1;
    z.crz = e.value(QStringLiteral("crz")).toInt() + 1;
    z.cro = e.value(QStringLiteral("cro")).toInt();
    // Without an open day the Z is the day's only document, so its own COO is also the initial
    // one.
    z.cooInicial = comMovimento ? e.value(QStringLiteral("cooinicial")).toInt() : z.coo;
    z.data = hoje;
    z.hora = agora().time();
    z.movimento = movimentoAberto(e);
    // Gross sales leave the coupon discount in: a subtotal of 50,00 with 5,00 off counts as 50,00.
    // Coupons are picked by fiscal day, and the cancelled mark isn't tested.
    for (const TDocumentoECF &d : Documentos())
        if (d.tipo == QLatin1String("CF") && d.movimento == z.movimento) z.vendaBruta += d.subtotal() + d.acrescimo;
    z.grandeTotal = DecimalEstadoECF(e.value(QStringLiteral("gt")));
    e[QStringLiteral("coo")] = z.coo;
    e[QStringLiteral("crz")] = z.crz;
    // The day closed is stored, not the day of printing. A Z for yesterday printed this morning
    // therefore leaves today free for AbreCupom, which refuses only when this date is today.
    e[QStringLiteral("ultimaz")] = z.movimento.toString(Qt::ISODate);
    // Removing these two keys is what closes the day; the next X reading or coupon sets them
    // again.
    e.remove(QStringLiteral("movimento"));
    e.remove(QStringLiteral("cooinicial"));
    registrar(z);
    return concluir(e);
}

// The reading takes a COO and goes to the memory, but unlike LeituraX it opens no fiscal day. The
// two dates are only checked and aren't kept in the document.
int TImpressoraFiscalSimulada::LeituraMemoriaFiscalData(const QString &dataInicial, const QString &dataFinal)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (!DataECF(dataInicial).isValid() || !DataECF(dataFinal).isValid()) return falhar(e, kParametroInvalidoECF);
    if (!e.value(QStringLiteral("cupom")).toObject().isEmpty()) return falhar(e, kErroExecucaoECF);
    TDocumentoECF d;
    d.tipo = QStringLiteral("LMF");
    d.coo = e.value(QStringLiteral("coo")).toInt() + 1;
    d.data = agora().date();
    d.hora = agora().time();
    d.movimento = movimentoAberto(e);
    e[QStringLiteral("coo")] = d.coo;
    registrar(d);
    return concluir(e);
}

// Builds the partial totals as one run of 14-digit fields in cents, in fixed order. The open
// coupon isn't counted, because it enters the memory only when closed or cancelled.
int TImpressoraFiscalSimulada::VerificaTotalizadoresParciais(QString &totais)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    const QJsonObject e = lerEstado();
    std::vector<TDocumentoECF> dia;
    const QDate movimento = movimentoAberto(e);
    // movimentoAberto falls back to today, so the presence of "movimento" is tested as well: with
    // no open day all totals stay zero, even if today's coupons are in the memory.
    for (const TDocumentoECF &d : Documentos())
        if (d.tipo == QLatin1String("CF") && d.movimento == movimento && e.contains(QStringLiteral("movimento"))) dia.push_back(d);
    const std::map<QString, Decimal> t = TotalizadoresDia(dia);
    // A total that has no entry counts as zero. A value of 123,45 becomes 12345 cents and then
    // "00000000012345".
    auto valor = [&t](const QString &chave) {
        const auto it = t.find(chave);
        const Decimal v = it == t.end() ? Decimal() : it->second;
        return QString::number((v * Decimal(100)).arredondado(0).parteInteira()).rightJustified(14, QLatin1Char('0'), true);
    };
    // 16 rates, F, I, N, discounts, cancellations, increases, 9 non-fiscal totals, in cents
    QString r;
    const QJsonArray aliquotas = e.value(QStringLiteral("aliquotas")).toArray();
    for (int i = 0; i < kMaximoAliquotasECF; ++i) r += i < aliquotas.size() ? valor(aliquotas[i].toString()) : QString(14, QLatin1Char('0'));
    r += valor(QStringLiteral("F")) + valor(QStringLiteral("I")) + valor(QStringLiteral("N"));
    Decimal descontos, acrescimos;
    for (const TDocumentoECF &d : dia)
        if (!d.cancelado) {
            descontos += d.desconto;
            acrescimos += d.acrescimo;
        }
    r += QString::number((descontos * Decimal(100)).arredondado(0).parteInteira()).rightJustified(14, QLatin1Char('0'));
    r += valor(QStringLiteral("Can-T"));
    r += QString::number((acrescimos * Decimal(100)).arredondado(0).parteInteira()).rightJustified(14, QLatin1Char('0'));
    // The 16 + 3 + 3 fields above take 22 x 14 = 308 characters; zeros fill the rest up to the
    // fixed 445.
    totais = r.leftJustified(TamanhoTotalizadoresECF, QLatin1Char('0'), true);
    return kOkECF;
}

// Reports the state of the printer without changing it. With the NAK marker the call itself still
// succeeds, and the refusal shows only in ack, so callers must look at both.
int TImpressoraFiscalSimulada::RetornoImpressoraMFD(int &ack, int &st1, int &st2, int &st3)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    if (existe(ArquivoNAK)) {
        ack = 21;
        st1 = st2 = st3 = 0;
        return kOkECF;
    }
    const QJsonObject e = lerEstado();
    ack = 6;
    // Bit 0x80 means no paper and 0x02 an open coupon; both together give 0x82, which is 130.
    st1 = (existe(ArquivoSemPapel) ? 0x80 : 0) | (e.value(QStringLiteral("cupom")).toObject().isEmpty() ? 0 : 0x02);
    // Set by the last command that ended in falhar and cleared by the next that ends in concluir.
    // Refusals from podeImprimir don't touch it.
    st2 = e.value(QStringLiteral("falhou")).toBool() ? 0x01 : 0;
    st3 = 0;
    return kOkECF;
}

// Picks the documents of a download range. False means an unknown tipo or unreadable limits; a
// range that matches nothing is a success with an empty list.
bool TImpressoraFiscalSimulada::documentosDaFaixa(const QString &tipo, const QString &inicio, const QString &fim,
                                                  std::vector<TDocumentoECF> &escolhidos) const
{
    const std::vector<TDocumentoECF> docs = Documentos();
    escolhidos.clear();
    if (tipo == QLatin1String("1")) {
        QDate a = DataECF(inicio), b = DataECF(fim);
        if (!a.isValid() || !b.isValid()) return false;
        if (b < a) std::swap(a, b);
        // The fiscal day counts, not the printing date, so a Z printed the morning after still
        // belongs to the day it closed. Both limits are included.
        for (const TDocumentoECF &d : docs)
            if (d.movimento >= a && d.movimento <= b) escolhidos.push_back(d);
    } else if (tipo == QLatin1String("2")) {
        bool okA = false, okB = false;
        const int a = inicio.trimmed().toInt(&okA), b = fim.trimmed().toInt(&okB);
        if (!okA || !okB) return false;
        // The limits may come in either order: 20 to 10 picks the same COOs as 10 to 20.
        for (const TDocumentoECF &d : docs)
            if (d.coo >= std::min(a, b) && d.coo <= std::max(a, b)) escolhidos.push_back(d);
    } else if (tipo == QLatin1String("0")) {
        escolhidos = docs;
    } else {
        return false;
    }
    return true;
}

// Writes the chosen documents under a header that identifies the printer, in the form
// LerMemoriaECF expects. The two must change together, since the text, CAT-52 and SPED calls can
// read this file back.
int TImpressoraFiscalSimulada::DownloadMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim, const QString &)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    if (arquivo.trimmed().isEmpty()) return kParametroInvalidoECF;
    std::vector<TDocumentoECF> escolhidos;
    if (!documentosDaFaixa(tipo, inicio, fim, escolhidos)) return kParametroInvalidoECF;
    const TIdentificacaoECF ecf = identificacao();
    QStringList linhas{QStringList{kCabecalhoMFD, ecf.serie, ecf.marca, ecf.modelo}.join(QLatin1Char('|'))};
    for (const TDocumentoECF &d : escolhidos) linhas << QString::fromUtf8(QJsonDocument(d.paraJson()).toJson(QJsonDocument::Compact));
    return GravarLinhasECF(arquivo, linhas) ? kOkECF : kErroExecucaoECF;
}

// Only records the settings in the state; no port is opened. An invalid speed leaves the earlier
// settings as they were.
int TImpressoraFiscalSimulada::Configurar(const TConfiguracaoECF &configuracao)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QJsonObject e = lerEstado();
    if (!VelocidadeValidaECF(configuracao.velocidade)) return falhar(e, kParametroInvalidoECF);
    e[QStringLiteral("modelo")] = int(configuracao.modelo);
    e[QStringLiteral("porta")] = configuracao.porta;
    e[QStringLiteral("velocidade")] = configuracao.velocidade;
    return concluir(e);
}

// One entry for three kinds of file. The memory accepts the same ranges as DownloadMFD, while the
// SPED and Sintegra files accept only a range of days.
int TImpressoraFiscalSimulada::ArquivoMFD(const QString &arquivo, const QString &tipo, const QString &inicio, const QString &fim,
                                          TFinalidadeMFD finalidade)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    if (arquivo.trimmed().isEmpty()) return kParametroInvalidoECF;
    if (finalidade == TFinalidadeMFD::Memoria) return DownloadMFD(arquivo, tipo, inicio, fim, QString());
    // the fiscal files are written for a period of days
    QDate a = DataECF(inicio), b = DataECF(fim);
    if (tipo != QLatin1String("1") || !a.isValid() || !b.isValid()) return kParametroInvalidoECF;
    if (b < a) std::swap(a, b);
    if (finalidade == TFinalidadeMFD::SPED)
        // the driver writes every coupon under the CFOP of retail sales
        return GravarLinhasECF(arquivo, RegistrosSpedC(identificacao(), a, b, QStringLiteral("5102"), Documentos())) ? kOkECF : kErroExecucaoECF;
    // The month is that of the earlier date, since the dates were put in order above. Mask 63 is 1
    // + 2 + 4 + 8 + 16 + 32, which asks for all the records.
    return GravarLinhasECF(arquivo, RegistrosSintegra(identificacao(), a.month(), a.year(), 63, Documentos())) ? kOkECF : kErroExecucaoECF;
}

// Turns a memory file into readable text. The format and range arguments are ignored: the
// documents in the file are all written, so any selection has to be made in the download.
int TImpressoraFiscalSimulada::FormatoDadosMFD(const QString &origem, const QString &destino, const QString &, const QString &, const QString &,
                                               const QString &, const QString &)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    const MemoriaLidaECF m = LerMemoriaECF(origem);
    if (!m.valida) return kErroExecucaoECF;
    QStringList linhas{QStringLiteral("ECF %1 %2 %3").arg(m.ecf.marca, m.ecf.modelo, m.ecf.serie)};
    for (const TDocumentoECF &d : m.documentos) linhas << TextoDocumentoECF(d);
    return GravarLinhasECF(destino, linhas) ? kOkECF : kErroExecucaoECF;
}

// Works from the given memory file and not from the printer's own memory, so that file must cover
// the day asked for.
int TImpressoraFiscalSimulada::GeraRegistrosCAT52MFDEx(const QString &arquivoMFD, const QString &data, QString &gerado)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    const QDate dia = DataECF(data);
    if (!dia.isValid()) return kParametroInvalidoECF;
    const MemoriaLidaECF m = LerMemoriaECF(arquivoMFD);
    if (!m.valida) return kErroExecucaoECF;
    const QString pasta = m_pasta + QStringLiteral("/cat52");
    QDir().mkpath(pasta);
    // Serial and day make the name, so generating the same day again reuses it. The serial is the
    // one in the memory file's header.
    const QString arquivo = pasta + QLatin1Char('/') + m.ecf.serie.trimmed() + QLatin1Char('_') + dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    if (!GravarLinhasECF(arquivo, RegistrosCAT52(m.ecf, dia, m.documentos))) return kErroExecucaoECF;
    // The name is handed back only after the file was written; on failure gerado keeps what the
    // caller put in it.
    gerado = arquivo;
    return kOkECF;
}

// Of the tax and company arguments only the CFOP is used; the others are accepted to match the
// interface and ignored.
int TImpressoraFiscalSimulada::GeraRegistrosSpedCompleto(const QString &origem, const QString &destino, const QString &dataInicial,
                                                         const QString &dataFinal, const QString &, const QString &cfop, const QString &,
                                                         const QString &, const QString &, const QString &, const QString &)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    const QDate a = DataECF(dataInicial), b = DataECF(dataFinal);
    if (!a.isValid() || !b.isValid() || destino.trimmed().isEmpty()) return kParametroInvalidoECF;
    TIdentificacaoECF ecf = identificacao();
    std::vector<TDocumentoECF> docs;
    if (origem.trimmed().isEmpty()) {
        docs = Documentos();
    } else {
        const MemoriaLidaECF m = LerMemoriaECF(origem);
        if (!m.valida) return kErroExecucaoECF;
        // Identification and documents must come from the same source, or the records would carry
        // one printer's serial with another's coupons.
        ecf = m.ecf;
        docs = m.documentos;
    }
    return GravarLinhasECF(destino, RegistrosSpedC(ecf, a, b, cfop.trimmed(), docs)) ? kOkECF : kErroExecucaoECF;
}

// Month and year arrive as text and must be a number from 1 to 12 and one of at least 1900. The
// company and address arguments aren't used.
int TImpressoraFiscalSimulada::RelatorioSintegraMFD(int mascara, const QString &arquivo, const QString &mes, const QString &ano, const QString &,
                                                    const QString &, const QString &, const QString &, const QString &, const QString &,
                                                    const QString &, const QString &, const QString &, const QString &)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    bool okM = false, okA = false;
    const int m = mes.trimmed().toInt(&okM), a = ano.trimmed().toInt(&okA);
    if (!okM || !okA || m < 1 || m > 12 || a < 1900 || arquivo.trimmed().isEmpty()) return kParametroInvalidoECF;
    return GravarLinhasECF(arquivo, RegistrosSintegra(identificacao(), m, a, mascara, Documentos())) ? kOkECF : kErroExecucaoECF;
}

// Adds a rate at the end of the table, tagged "T" for ICMS or "S" for ISS: "0500" with vinculo 1
// is stored as "S0500". Items refer to a rate by its position, so the order of existing entries
// must not change. A rate already present isn't looked for and takes another slot.
int TImpressoraFiscalSimulada::ProgramaAliquota(const QString &aliquota, int vinculo)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QJsonObject e = lerEstado();
    bool ok = false;
    const int valor = aliquota.trimmed().toInt(&ok);
    if (!ok || aliquota.trimmed().size() != 4 || valor <= 0 || (vinculo != 0 && vinculo != 1)) return falhar(e, kParametroInvalidoECF);
    QJsonArray aliquotas = e.value(QStringLiteral("aliquotas")).toArray();
    if (aliquotas.size() >= kMaximoAliquotasECF) return falhar(e, kErroExecucaoECF);
    aliquotas.append((vinculo == 1 ? QStringLiteral("S") : QStringLiteral("T")) + aliquota.trimmed());
    e[QStringLiteral("aliquotas")] = aliquotas;
    return concluir(e);
}

// The leading letter is dropped, so "T1800" is given as "1800"; VerificaIndiceAliquotasIss tells
// which ones are ISS. Sixteen rates with 15 commas fill exactly 79 characters.
int TImpressoraFiscalSimulada::RetornoAliquotas(QString &aliquotas)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QStringList l;
    for (const QJsonValue &v : lerEstado().value(QStringLiteral("aliquotas")).toArray()) l << v.toString().mid(1);
    aliquotas = l.join(QLatin1Char(',')).leftJustified(TamanhoAliquotasECF, QLatin1Char(' '), true);
    return kOkECF;
}

// Indexes count from 1. On a new printer with its three ICMS rates, the first ISS rate added is
// the fourth and is reported as "04".
int TImpressoraFiscalSimulada::VerificaIndiceAliquotasIss(QString &indices)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QStringList l;
    const QJsonArray aliquotas = lerEstado().value(QStringLiteral("aliquotas")).toArray();
    for (int i = 0; i < aliquotas.size(); ++i)
        if (aliquotas[i].toString().startsWith(QLatin1Char('S'))) l << QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    indices = l.join(QLatin1Char(',')).leftJustified(TamanhoIndicesISSECF, QLatin1Char(' '), true);
    return kOkECF;
}

// Each name takes exactly 16 characters without a separator, so callers find a form by its
// position: the second starts at offset 16.
int TImpressoraFiscalSimulada::VerificaFormasPagamento(QString &formas)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    formas.clear();
    for (const QJsonValue &v : lerEstado().value(QStringLiteral("formas")).toArray())
        formas += v.toString().leftJustified(TamanhoFormaPagamentoECF, QLatin1Char(' '), true);
    formas = formas.leftJustified(TamanhoFormasPagamentoECF, QLatin1Char(' '), true);
    return kOkECF;
}

// Names are cut to 16 characters, the width VerificaFormasPagamento gives each. Programming a name
// that exists, whatever its case, succeeds without adding it, so callers may repeat the call. That
// test comes before the limit, so it also works on a full table.
int TImpressoraFiscalSimulada::ProgramaFormaPagamentoMFD(const QString &forma, const QString &)
{
    if (existe(ArquivoDesligada)) return kDesligadaECF;
    QJsonObject e = lerEstado();
    const QString f = forma.trimmed().left(16);
    if (f.isEmpty()) return falhar(e, kParametroInvalidoECF);
    QJsonArray formas = e.value(QStringLiteral("formas")).toArray();
    for (const QJsonValue &v : formas)
        if (v.toString().compare(f, Qt::CaseInsensitive) == 0) return concluir(e);
    if (formas.size() >= kMaximoFormasECF) return falhar(e, kErroExecucaoECF);
    formas.append(f);
    e[QStringLiteral("formas")] = formas;
    return concluir(e);
}

// Starts a coupon and stores it in the state with fase "itens". SubtotalizaCupom moves it on to
// "pagamento", and each later call checks the phase, which enforces the order of items, closing
// and payments.
int TImpressoraFiscalSimulada::AbreCupom(const QString &cpfCnpj)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    const QDate hoje = agora().date();
    if (!e.value(QStringLiteral("cupom")).toObject().isEmpty()) return falhar(e, kErroExecucaoECF);
    // the day ended with its Z, or an earlier day still waits for its Z
    if (QDate::fromString(e.value(QStringLiteral("ultimaz")).toString(), Qt::ISODate) == hoje) return falhar(e, kErroExecucaoECF);
    if (e.contains(QStringLiteral("movimento")) && movimentoAberto(e) < hoje) return falhar(e, kErroExecucaoECF);
    // Punctuation is removed, so a formatted number is accepted; what remains must be 11 digits
    // (CPF) or 14 (CNPJ). Without any digits the coupon simply has no consumer.
    const QString documento = QString(cpfCnpj).remove(QRegularExpression(QStringLiteral("\\D")));
    if (!documento.isEmpty() && documento.size() != 11 && documento.size() != 14) return falhar(e, kParametroInvalidoECF);
    TDocumentoECF d;
    d.tipo = QStringLiteral("CF");
    d.coo = e.value(QStringLiteral("coo")).toInt() + 1;
    d.ccf = e.value(QStringLiteral("ccf")).toInt() + 1;
    d.data = hoje;
    d.hora = agora().time();
    d.movimento = hoje;
    d.cpfCnpj = documento;
    // Both counters are used up as soon as the coupon opens, so a cancelled coupon keeps its
    // numbers and they aren't given out again.
    e[QStringLiteral("coo")] = d.coo;
    e[QStringLiteral("ccf")] = d.ccf;
    if (!e.contains(QStringLiteral("movimento"))) {
        e[QStringLiteral("movimento")] = hoje.toString(Qt::ISODate);
        e[QStringLiteral("cooinicial")] = d.coo;
    }
    e[QStringLiteral("cupom")] = d.paraJson();
    e[QStringLiteral("fase")] = QStringLiteral("itens");
    e[QStringLiteral("pago")] = QStringLiteral("0");
    return concluir(e);
}

// Adds an item to the open coupon, only before the subtotal. Checks come first, and an item
// refused leaves the coupon unchanged and open.
int TImpressoraFiscalSimulada::VendeItem(const QString &codigo, const QString &descricao, const QString &aliquota, const QString &unidade,
                                         const Decimal &quantidade, const Decimal &valorUnitario, const Decimal &desconto)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (e.value(QStringLiteral("cupom")).toObject().isEmpty() || e.value(QStringLiteral("fase")).toString() != QLatin1String("itens"))
        return falhar(e, kErroExecucaoECF);
    if (codigo.trimmed().isEmpty() || descricao.trimmed().isEmpty() || quantidade <= Decimal() || valorUnitario.negativo() || desconto.negativo())
        return falhar(e, kParametroInvalidoECF);
    QString totalizador;
    const QString a = aliquota.trimmed().toUpper();
    // "FF", "II" and "NN" are reduced to the single letter used as the key of the day's totals.
    if (a == QLatin1String("FF") || a == QLatin1String("II") || a == QLatin1String("NN")) {
        totalizador = a.left(1);
    } else {
        bool ok = false;
        const int indice = a.toInt(&ok);
        const QJsonArray aliquotas = e.value(QStringLiteral("aliquotas")).toArray();
        if (!ok || indice < 1 || indice > aliquotas.size()) return falhar(e, kAliquotaNaoProgramadaECF);
        // The rate's text is stored, not its index: on a new printer "02" gives "T1200". This is
        // the same key that VerificaTotalizadoresParciais looks up.
        totalizador = aliquotas[indice - 1].toString();
    }
    TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
    TItemDocumentoECF i;
    // Cancelled items stay in the list and are counted, so a number isn't used twice in one
    // coupon.
    i.sequencia = int(d.itens.size()) + 1;
    i.codigo = codigo.trimmed().left(14);
    i.descricao = descricao.trimmed().left(100);
    i.unidade = unidade.trimmed().left(3);
    i.totalizador = totalizador;
    i.quantidade = quantidade.arredondado(3);
    i.valorUnitario = valorUnitario.arredondado(2);
    i.desconto = desconto.arredondado(2);
    // The comparison uses the rounded values because total() does too; this keeps an item from
    // going negative. For 1,234 x 9,99 the amount is 12,33, so a discount of 12,33 passes and
    // 12,34 is refused.
    if (i.desconto > (i.quantidade * i.valorUnitario).arredondado(2)) return falhar(e, kParametroInvalidoECF);
    d.itens.push_back(i);
    e[QStringLiteral("cupom")] = d.paraJson();
    return concluir(e);
}

// Marks the item instead of removing it, so it still shows in the printed text. Since only the
// last item is looked at, a second call in a row is refused until another item is sold.
int TImpressoraFiscalSimulada::CancelaItemAnterior()
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (e.value(QStringLiteral("cupom")).toObject().isEmpty() || e.value(QStringLiteral("fase")).toString() != QLatin1String("itens"))
        return falhar(e, kErroExecucaoECF);
    TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
    if (d.itens.empty() || d.itens.back().cancelado) return falhar(e, kErroExecucaoECF);
    d.itens.back().cancelado = true;
    e[QStringLiteral("cupom")] = d.paraJson();
    return concluir(e);
}

int TImpressoraFiscalSimulada::IniciaFechamentoCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor)
{
    return SubtotalizaCupom(acrescimoDesconto, tipo, valor, QString());
}

// Fixes the coupon's discount or increase and ends the sale of items. A coupon without adjustment
// also has to pass here, with a value of zero, since payments are refused before it. An empty
// coupon, or one with its items all cancelled, has no subtotal and can't be closed this way.
int TImpressoraFiscalSimulada::SubtotalizaCupom(const QString &acrescimoDesconto, const QString &tipo, const Decimal &valor, const QString &texto)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (e.value(QStringLiteral("cupom")).toObject().isEmpty() || e.value(QStringLiteral("fase")).toString() != QLatin1String("itens"))
        return falhar(e, kErroExecucaoECF);
    TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
    const QString ad = acrescimoDesconto.trimmed().toUpper(), t = tipo.trimmed();
    if ((ad != QLatin1String("A") && ad != QLatin1String("D")) || (t != QLatin1String("%") && t != QLatin1String("$")) || valor.negativo())
        return falhar(e, kParametroInvalidoECF);
    const Decimal sub = d.subtotal();
    if (sub <= Decimal()) return falhar(e, kErroExecucaoECF);
    // A percentage is turned into money here: 10 % of 50,00 stores 5,00, and the percentage itself
    // isn't kept.
    const Decimal ajuste = t == QLatin1String("%") ? (sub * valor / Decimal(100)).arredondado(2) : valor.arredondado(2);
    if (ad == QLatin1String("D")) {
        // The discount must stay below the subtotal, which keeps the total above zero. An increase
        // has no upper limit.
        if (ajuste >= sub) return falhar(e, kParametroInvalidoECF);
        d.desconto = ajuste;
    } else {
        d.acrescimo = ajuste;
    }
    d.textoSubtotal = texto.trimmed();
    e[QStringLiteral("cupom")] = d.paraJson();
    e[QStringLiteral("fase")] = QStringLiteral("pagamento");
    return concluir(e);
}

// Adds one payment; a coupon may take several, even of the same form. The amount isn't compared
// with the total here, so paying more than is due is accepted.
int TImpressoraFiscalSimulada::EfetuaFormaPagamento(const QString &forma, const Decimal &valor)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (e.value(QStringLiteral("cupom")).toObject().isEmpty() || e.value(QStringLiteral("fase")).toString() != QLatin1String("pagamento"))
        return falhar(e, kErroExecucaoECF);
    if (valor <= Decimal()) return falhar(e, kParametroInvalidoECF);
    QString programada;
    // The programmed spelling is stored, not the caller's, so "DINHEIRO" and "dinheiro" are both
    // recorded as "Dinheiro".
    for (const QJsonValue &v : e.value(QStringLiteral("formas")).toArray())
        if (v.toString().compare(forma.trimmed(), Qt::CaseInsensitive) == 0) programada = v.toString();
    if (programada.isEmpty()) return falhar(e, kFormaNaoProgramadaECF);
    TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
    d.pagamentos.push_back({programada, valor.arredondado(2)});
    e[QStringLiteral("cupom")] = d.paraJson();
    return concluir(e);
}

// Closes the coupon once it is paid, records it in the memory and frees the printer for the next.
// The message argument is ignored.
int TImpressoraFiscalSimulada::TerminaFechamentoCupom(const QString &)
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (e.value(QStringLiteral("cupom")).toObject().isEmpty() || e.value(QStringLiteral("fase")).toString() != QLatin1String("pagamento"))
        return falhar(e, kErroExecucaoECF);
    const TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
    Decimal pago;
    for (const TPagamentoDocumentoECF &p : d.pagamentos) pago += p.valor;
    // With a total of 45,00, payments of 30,00 and 15,00 close the coupon. With 30,00 and 10,00
    // the call fails, but the coupon stays open and can take another payment.
    if (pago < d.total()) return falhar(e, kErroExecucaoECF);
    registrar(d);
    // The grand total grows by the net value, after discount and increase, and ReducaoZ prints it
    // as it stands here.
    e[QStringLiteral("gt")] = (DecimalEstadoECF(e.value(QStringLiteral("gt"))) + d.total()).paraTexto();
    e[QStringLiteral("ultimocupom")] = d.coo;
    e.remove(QStringLiteral("cupom"));
    e.remove(QStringLiteral("fase"));
    e.remove(QStringLiteral("pago"));
    return concluir(e);
}

// Cancels the open coupon in whatever phase it is, or else the last one closed. Only the second
// case has to change a document that is already in the memory.
int TImpressoraFiscalSimulada::CancelaCupom()
{
    if (const int c = podeImprimir(); c != kOkECF) return c;
    QJsonObject e = lerEstado();
    if (!e.value(QStringLiteral("cupom")).toObject().isEmpty()) {
        // the open coupon goes to the memory cancelled
        TDocumentoECF d = TDocumentoECF::deJson(e.value(QStringLiteral("cupom")).toObject());
        d.cancelado = true;
        registrar(d);
        e[QStringLiteral("ultimocupom")] = d.coo;
        e.remove(QStringLiteral("cupom"));
        e.remove(QStringLiteral("fase"));
        e.remove(QStringLiteral("pago"));
        return concluir(e);
    }
    // the last coupon, only while it is the last document of the open day
    std::vector<TDocumentoECF> docs = Documentos();
    // The last line of the memory decides, so an X reading, memory reading or Z printed after the
    // coupon rules out its cancellation, and so does an earlier cancellation of the same coupon.
    if (docs.empty() || docs.back().tipo != QLatin1String("CF") || docs.back().cancelado || !e.contains(QStringLiteral("movimento")))
        return falhar(e, kErroExecucaoECF);
    docs.back().cancelado = true;
    QStringList linhas;
    for (const TDocumentoECF &d : docs) linhas << QString::fromUtf8(QJsonDocument(d.paraJson()).toJson(QJsonDocument::Compact));
    // registrar can only append, so changing a recorded document means writing the whole memory
    // again, in the same form of one compact JSON per line. The state is changed only after commit
    // succeeds.
    TArquivoGerado f(m_pasta + QLatin1Char('/') + kArquivoMemoriaECF);
    if (!f.open(QIODevice::WriteOnly)) return falhar(e, kErroExecucaoECF);
    for (const QString &l : linhas) f.write(l.toUtf8() + '\n');
    if (!f.commit()) return falhar(e, kErroExecucaoECF);
    // The receipt takes a COO but adds no document to the memory, so the numbers found there may
    // have gaps.
    e[QStringLiteral("coo")] = e.value(QStringLiteral("coo")).toInt() + 1;   // the cancellation receipt
    return concluir(e);
}
