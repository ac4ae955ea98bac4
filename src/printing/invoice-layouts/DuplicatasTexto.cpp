/*
 * Builds the text-printer bytes of two kinds of collection paper and returns them to the caller;
 * nothing is sent to a printer here. Both public functions walk the dataset, skip the rows Marcada
 * refuses and wrap each remaining row in TLinhaPapel. The paper is then composed as a list of
 * fixed-width text rows, which Linhas encodes and ends. The widths of the pieces in a row add up
 * to the printed column positions, so changing one piece moves whatever stands to its right. An
 * Excecao from Extenso leaves through the public function, and the bytes gathered for earlier rows
 * are lost with it.
 */
#include "printing/invoice-layouts/DuplicatasTexto.h"

#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/output/ImpressaoTexto.h"
#include "framework/output/LayoutTexto.h"
#include "framework/output/SaidaTexto.h"
#include "framework/session/Sessao.h"
#include "framework/text/Acentos.h"
#include "framework/text/PorExtenso.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

// Must stay above the two bold strings: they are joined from it when the program starts, and
// constants of one source file are initialised in the order they are written.
const QString ESC = QStringLiteral("\x1b");
// On ESC/P printers SO gives double width up to the end of the line, so it is repeated on each row
// that needs it, and the widths on such a row count wide characters.
const QString SO = QString(QChar(14));
const QString NegritoLiga = ESC + QLatin1Char('G');
const QString NegritoDesliga = ESC + QLatin1Char('H');

// a piece: the text fitted to the width, cut unless told not to
QString E(const QString &t, int w, bool corta = true) { return AlinharTexto(t, w, QStringLiteral("e"), corta); }
QString D(const QString &t, int w, bool corta = true) { return AlinharTexto(t, w, QStringLiteral("d"), corta); }
QString C(const QString &t, int w, bool corta = true) { return AlinharTexto(t, w, QStringLiteral("c"), corta); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }
QString H(int n) { return QString(n, QLatin1Char('-')); }

// one row's columns by name
class TLinhaPapel {
public:
    TLinhaPapel(TDataSet &ds, int linha) : m_ds(ds), m_linha(linha) {}
    // A column the dataset lacks gives an invalid QVariant, the same as a missing value for the
    // readers below. Where the difference matters, ask existe first.
    QVariant valor(const char *nome) const
    {
        const TCampo *c = m_ds.localizarCampo(QString::fromLatin1(nome));
        return c ? m_ds.valorNaPosicao(m_linha, *c) : QVariant();
    }
    // Trimmed before any alignment, so blanks stored around a value do not shift centred or
    // right-aligned pieces.
    QString texto(const char *nome) const { return ValorTexto(valor(nome)).trimmed(); }
    Decimal decimal(const char *nome) const { return ValorDecimal(valor(nome)); }
    // Accepts both date and timestamp columns. A value that is no date becomes an invalid QDate,
    // which the two date formatters turn into an empty text.
    QDate data(const char *nome) const
    {
        const QVariant v = valor(nome);
        return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    }
    bool existe(const char *nome) const { return m_ds.localizarCampo(QString::fromLatin1(nome)) != nullptr; }

private:
    // A reference to the caller's dataset, not a copy: the object is built for one pass of the row
    // loop and must not outlive the dataset.
    TDataSet &m_ds;
    int m_linha;
};

QString DinheiroPapel(const Decimal &v) { return v.arredondado(2).paraTextoBR(2, true); }
// 5 March 2024 gives 05/03/24. An invalid date gives an empty text, which the alignment pads, so
// the columns after it keep their place.
QString DataCurtaPapel(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(); }
QString DataLongaPapel(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// the amount in words, or the refusal of the whole run naming the paper's document
QString Extenso(const Decimal &valor, const QString &documento)
{
    // The Excecao without text thrown for a negative amount serves only to reach the catch below,
    // so it ends in the same message as an amount ValorPorExtenso itself refuses with an Excecao.
    try {
        if (valor < Decimal()) throw Excecao(QString());
        return ValorPorExtenso(true, valor);
    } catch (const Excecao &) {
        // Both arguments go in one arg call: with two chained calls, a percent mark and digit
        // inside the first value could be taken for a placeholder by the second.
        throw Excecao(QStringLiteral("O valor %1 do documento %2 não pode ser escrito por extenso. Nada foi impresso.").arg(DinheiroPapel(valor), documento));
    }
}

// Writes exactly quantidade rows whatever the length of the list, since value(i) gives an empty
// text past its end. Without avanco these line ends are all that moves the paper, so the count
// must match the height of the form: 47 rows for layout 2 and 45 for layout 3.
QByteArray Linhas(const QStringList &linhas, int quantidade, bool avanco)
{
    QByteArray r;
    for (int i = 0; i < quantidade; ++i) r += CodificarCP1252(linhas.value(i)) + "\r\n";
    if (avanco) r += '\f';
    return r;
}

// a form of n lines, the values at their lines (1-based)
struct TFormulario {
    QStringList linhas;
    explicit TFormulario(int n) { linhas = QStringList(n, QString()); }
    // linha counts from 1 to n, so em(8, ...) fills index 7. A second call for the same row
    // replaces it; pieces that share a row must be joined in one call.
    void em(int linha, const QString &texto) { linhas[linha - 1] = texto; }
};

// The lengths are passed because the strings hold a zero byte, where a constructor without a
// length would stop. The literals are split before 0, 9 and C because these are hexadecimal digits
// and would otherwise be read as part of the preceding escape. The default is not reached from
// DuplicatasTexto, which lets only layouts 0 to 3 through.
QByteArray Preparo(int layout)
{
    switch (layout) {
    case 0: return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x2c\x1bO", 15);
    case 1: return QByteArray("\x1bx\x00\x1b!\x01\x1b\x0f\x1b" "0\x1b" "C\x30\x1bO", 15);
    case 2: return QByteArray("\x1bx\x00\x1bP\x1b\x0f\x1b" "0\x1b" "9\x1b" "C\x30\x1bJ\x06", 18);
    case 3: return QByteArray("\x1bx\x00\x1bM\x1b\x12\x1b" "0\x1bO", 11);
    default: return {};
    }
}

// LerEmpresa fills this by position, so the order of the fields must follow the order of the
// columns in its select.
struct TEmpresaPapel {
    QString pardes, parfan, fone, cnpj, ierg, rua, bairro, municipio, uf, celular;
};

// Position 0 of the result is parcod, which is not kept; 1 to 10 go to the fields in order. The
// join with mun is an inner one, so a company without a municipality returns no row, and value(i)
// then hands out invalid values instead of reading past the end of the list.
TEmpresaPapel LerEmpresa()
{
    const QVariantList e = SelecionarValor(QStringLiteral("select parcod,pardes,parfan,parfone,parcnpjcpf,parierg,parrua,parbai,mundes,munufsigla,parcel "
                                                          "from par join mun on parmuncod = muncod where parcod =:0"),
                                           EmpresaAtual)
                               .toList();
    const auto t = [&](int i) { return ValorTexto(e.value(i)).trimmed(); };
    return {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10)};
}

// Each row is 133 columns wide before the margin, and the pieces must keep adding up to that or
// the right border breaks. The company line, for example, is 2 + 59 + 1 + 70 + 1.
QByteArray Duplicata0(const TLinhaPapel &r, const TEmpresaPapel &emp)
{
    // The left 61 columns of the heading rows that have text only on the right: 2 for the bar and
    // its blank, 59 blank.
    const QString vazio = QStringLiteral("| ") + B(59);
    const QString barra = QStringLiteral("|");
    // The document number here only names the paper in a refusal; the invoice number stands in
    // when it is empty.
    const QString extenso = RemoverAcentos(Extenso(r.decimal("valor"), r.texto("documento").isEmpty() ? r.texto("nfnum") : r.texto("documento")));
    // The choice depends on whether the dataset has the column nfvl, not on its value: a null nfvl
    // is still used, and nfvc is not tried.
    const QString valorNota = DinheiroPapel(r.existe("nfvl") ? r.decimal("nfvl") : r.decimal("nfvc"));
    QStringList l;
    l << H(133);
    // The bold codes stay outside the aligned piece. Inside it they would count towards the 59
    // columns, though they print nothing, and the bar would move left on paper.
    l << QStringLiteral("| ") + NegritoLiga + E(emp.pardes, 59) + NegritoDesliga + barra + C(emp.rua, 70) + barra;
    l << QStringLiteral("| ") + NegritoLiga + E(emp.parfan, 59) + NegritoDesliga + barra
             + C(emp.bairro + QStringLiteral(" - ") + emp.municipio + QStringLiteral(" - ") + emp.uf, 70) + barra;
    l << QStringLiteral("| ") + E(QStringLiteral("Fones: ") + emp.fone + QLatin1Char('/') + emp.celular, 59, false) + barra + H(70) + barra;
    l << vazio + QStringLiteral("| ") + E(QStringLiteral("CNPJ: ") + FormatarCPFCNPJ(emp.cnpj), 69) + barra;
    l << vazio + QStringLiteral("| ") + E(QStringLiteral("Insc. Est.:") + emp.ierg, 69) + barra;
    l << vazio + barra + H(70) + barra;
    l << vazio + QStringLiteral("| ") + C(QStringLiteral("Data de Emissao: ") + DataCurtaPapel(r.data("dlan")), 69) + barra;
    l << barra + H(131) + barra;
    l << QStringLiteral("| ") + C(QStringLiteral("FATURA"), 41) + barra + C(QStringLiteral("DUPLICATA"), 41) + barra + B(20) + barra + B(25) + barra;
    l << barra + H(42) + barra + H(41) + barra + C(QStringLiteral("VENCIMENTO"), 20) + barra + B(25) + barra;
    l << QStringLiteral("| ") + E(QStringLiteral("VALOR R$"), 20) + barra + E(QStringLiteral("NUMERO"), 20) + barra + E(QStringLiteral("VALOR R$"), 20)
             + barra + E(QStringLiteral("NUM. DE ORDEM"), 20) + barra + B(20) + barra + B(25) + barra;
    // The 13th row, the rule above the values: one cell of 21 dashes and four of 20. The first is
    // wider because the value row below it starts with a blank after the bar.
    QString l13 = barra + H(21) + barra;
    for (int i = 0; i < 4; ++i) l13 += H(20) + barra;
    l << l13 + B(25) + barra;
    QString l14 = QStringLiteral("| ");
    // Five cells of 20 columns with a bar after each: 2 + 5 × 21 = 107, and the closing 25 blanks
    // and bar reach 133. Bold is switched off before each bar.
    for (const QString &v : {valorNota, r.texto("nfnum"), DinheiroPapel(r.decimal("valor")), r.texto("cod_parcela"), DataCurtaPapel(r.data("dvenc"))})
        l14 += NegritoLiga + C(v, 20) + NegritoDesliga + barra;
    l << l14 + B(25) + barra;
    l << barra + H(131) + barra;
    l << barra + B(131) + barra;
    l << QStringLiteral("| Nome do Sacado: ") + E(r.texto("pardes"), 114) + barra;
    l << QStringLiteral("| Endereco: ") + E(r.texto("cliruacob") + QLatin1Char(' ') + r.texto("clibaicob"), 83) + QStringLiteral(" Fone: ")
             + E(r.texto("clifonecob"), 30) + barra;
    l << QStringLiteral("| Municipio: ") + E(r.texto("mundes") + QLatin1Char(' ') + r.texto("munufsigla"), 83) + QStringLiteral("CEP: ")
             + E(r.texto("clicepcob"), 31) + barra;
    l << QStringLiteral("| CNPJ(MF) CPF: ") + E(r.texto("parcnpjcpf"), 79) + QStringLiteral(" Inscr. Est.: ") + E(r.texto("parierg"), 23) + barra;
    l << barra + B(131) + barra;
    l << barra + H(131) + barra;
    l << QStringLiteral("| ") + E(QStringLiteral("VALOR POR EXTENSO:"), 130) + barra;
    l << QStringLiteral("| ") + E(extenso, 130) + barra;
    l << barra + H(131) + barra;
    l << QStringLiteral("| ")
             + E(QStringLiteral("Reconheco(emos) a exatidao dessa FATURA DE VENDA MERCANTIL, na importancia acima que pagarei(emos) a"), 130) + barra;
    // Not cut to the width: a long company name pushes the closing bar to the right, but the
    // clause stays whole.
    l << QStringLiteral("| ") + E(emp.pardes + QStringLiteral(", ou a sua ordem no endereco e vencimento acima indicados."), 130, false) + barra;
    l << barra + B(131) + barra;
    l << barra + B(131) + barra;
    l << QStringLiteral("| ") + E(QStringLiteral("Em: ______/______/______") + B(58) + QString(31, QLatin1Char('_')), 130, false) + barra;
    l << QStringLiteral("| ") + E(B(7) + QStringLiteral("Data do Aceite") + B(67) + QStringLiteral("Assinatura do Sacado") + B(3), 130, false) + barra;
    l << H(133);
    // The margin is added once all the rows are built, so the widths above are reckoned without
    // it; on paper the rows take 136 columns.
    for (QString &linha : l) linha.prepend(B(3));
    return Linhas(l, int(l.size()), true);
}

// The pieces are aligned without a cut, so a value longer than its width prints whole and moves
// the rest of its row to the right.
QByteArray Duplicata1(const TLinhaPapel &r)
{
    TFormulario f(39);
    const QString documento = r.texto("documento");
    const QString valor = DinheiroPapel(r.decimal("valor"));
    f.em(8, D(DataCurtaPapel(r.data("dlan")), 115, false));
    // The widths set the starting columns on the form: document at 1, amount at 39, document again
    // at 62, amount at 85 and due date at 117.
    f.em(13, E(documento, 38, false) + E(valor, 23, false) + E(documento, 23, false) + E(valor, 32, false) + E(DataCurtaPapel(r.data("dvenc")), 27, false));
    f.em(20, B(42) + E(r.texto("pardes"), 60, false));
    f.em(22, B(42) + E(r.texto("cliruacob") + r.texto("clibaicob"), 94, false) + E(r.texto("clifonecob"), 15, false));
    f.em(24, B(42) + E(r.texto("mundes"), 77, false) + E(r.texto("munufsigla"), 27, false) + E(r.texto("clicepcob"), 10, false));
    f.em(26, B(50) + E(r.texto("locdes"), 42, false));
    f.em(28, B(53) + E(FormatarCPFCNPJ(r.texto("parcnpjcpf")), 75, false) + E(r.texto("parierg"), 20, false));
    f.em(30, B(45) + E(Extenso(r.decimal("valor"), documento).toUpper(), 100, false));
    return Linhas(f.linhas, 39, true);
}

// The words are wrapped at 47, the width of the two pieces that print them; change the three
// together. No form feed ends this paper, so the 47 rows alone bring the next form into position.
QByteArray Duplicata2(const TLinhaPapel &r)
{
    TFormulario f(47);
    const QString documento = r.texto("documento");
    const QString valor = DinheiroPapel(r.decimal("valor"));
    const QStringList extenso = QuebrarTexto(Extenso(r.decimal("valor"), documento), 47, true, false);
    f.em(8, SO + D(DataLongaPapel(r.data("dlan")), 61, false));
    // Centred cells cut to their widths, starting at columns 1, 17, 27, 40 and 51; a long value
    // cannot move the ones after it.
    f.em(14, SO + C(valor, 16) + C(documento, 10) + C(valor, 13) + C(r.texto("cprcod"), 11) + C(DataCurtaPapel(r.data("dvenc")), 10));
    f.em(23, B(45) + E(r.texto("pardes") + QStringLiteral(" - ") + r.texto("parcod"), 69) + B(6) + E(r.texto("clicepcob"), 15));
    f.em(25, B(45) + E(r.texto("cliruacob"), 90));
    f.em(26, B(45) + E(r.texto("clibaicob"), 90));
    f.em(27, B(45) + E(r.texto("mundes"), 60) + B(9) + D(r.texto("munufsigla"), 4));
    f.em(29, B(45) + E(r.texto("clifonecob"), 90));
    f.em(30, B(45) + E(FormatarCPFCNPJ(r.texto("parcnpjcpf")), 44, false) + B(25) + E(r.texto("parierg"), 30, false));
    f.em(32, SO + B(21) + E(extenso.value(0), 47, false));
    f.em(34, SO + B(21) + E(extenso.value(1), 47, false));
    return Linhas(f.linhas, 47, false);
}

// Like layout 2, it ends without a form feed and relies on its 45 rows. The accents are removed
// before the wrap at 30, so the text measured is the text printed.
QByteArray Duplicata3(const TLinhaPapel &r)
{
    TFormulario f(45);
    const QString documento = r.texto("documento");
    const QStringList extenso = QuebrarTexto(RemoverAcentos(Extenso(r.decimal("valor"), documento)), 30, true, false);
    f.em(10, SO + B(39) + C(DataLongaPapel(r.data("dlan")), 13, false));
    f.em(16, B(31) + C(documento, 11) + C(DinheiroPapel(r.decimal("valor")), 16) + C(r.texto("cprcod"), 12) + C(DataCurtaPapel(r.data("dvenc")), 15));
    f.em(23, B(45) + E(r.texto("pardes") + QStringLiteral(" - ") + r.texto("parcod"), 59));
    f.em(25, B(45) + E(r.texto("cliruacob") + QLatin1Char(' ') + r.texto("clibaicob"), 59));
    // The pieces end at column 104, as on the name and address rows: 45 + 26 + 5 + 6 + 4 + 18
    // against 45 + 59.
    f.em(27, B(45) + E(r.texto("mundes"), 26) + B(5) + C(r.texto("munufsigla"), 6) + B(4) + C(r.texto("clicepcob"), 18));
    f.em(29, B(104));
    f.em(31, B(45) + C(FormatarCPFCNPJ(r.texto("parcnpjcpf")), 26) + B(9) + C(r.texto("parierg"), 24));
    // Form rows 33, 34 and 35. Where the words wrapped into fewer than three lines, value(i) gives
    // an empty text and the row keeps its blanks.
    for (int i = 0; i < 3; ++i) f.em(33 + i, QString(QChar(21)) + B(45) + E(extenso.value(i), 30, false));
    return Linhas(f.linhas, 45, false);
}

// An empty marca accepts every row, but a marca naming a column the dataset lacks accepts none,
// and the result is then empty. Only a capital X counts.
bool Marcada(TDataSet &ds, int linha, const QString &marca)
{
    if (marca.isEmpty()) return true;
    const TCampo *c = ds.localizarCampo(marca);
    return c && ValorTexto(ds.valorNaPosicao(linha, *c)).trimmed() == QLatin1String("X");
}

} // namespace

QByteArray DuplicatasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca)
{
    if (layout < 0 || layout > 3) return {};
    QByteArray r;
    TEmpresaPapel empresa;
    bool lida = false;
    for (int i = 0; i < dados.quantidadeRegistros(); ++i) {
        if (!Marcada(dados, i, marca)) continue;
        // An empty r means no paper has been added yet. Each layout adds at least its line ends,
        // so the set-up is not repeated, and with no row accepted it is not sent at all.
        if (r.isEmpty() && impressora != PortaArquivo) r += Preparo(layout);
        const TLinhaPapel linha(dados, i);
        switch (layout) {
        case 0:
            // Read at the first accepted row and only for layout 0, the one that prints the
            // company's own data; the later papers share it.
            if (!lida) empresa = LerEmpresa();
            lida = true;
            r += Duplicata0(linha, empresa);
            break;
        case 1: r += Duplicata1(linha); break;
        case 2: r += Duplicata2(linha); break;
        case 3: r += Duplicata3(linha); break;
        }
    }
    return r;
}

QByteArray PromissoriasTexto(const QString &impressora, TDataSet &dados, int layout, const QString &marca)
{
    if (layout != 0) return {};
    QByteArray r;
    bool preparada = false;
    // Read once before the loop, so the notes of one call carry the same date even if midnight
    // passes meanwhile.
    const QDate hoje = DataHoraServidor().date();
    // The town in the signature line is that of the session's company, while the creditor below is
    // read from each row's empcod; the two may differ.
    const QString lugar = ValorTexto(SelecionarValor(QStringLiteral("select mundes from par join mun on parcod=:0 and parmuncod=muncod"), EmpresaAtual)).trimmed();
    const QString barra = QStringLiteral("|");
    for (int i = 0; i < dados.quantidadeRegistros(); ++i) {
        if (!Marcada(dados, i, marca)) continue;
        const TLinhaPapel row(dados, i);
        const QVariantList credor = SelecionarValor(QStringLiteral("select pardes,parcnpjcpf,mundes,munufsigla from par join mun on muncod = parmuncod "
                                                                   "and parcod =:0"),
                                                    row.valor("empcod"))
                                        .toList();
        // The address is the billing one from cli. All the joins are inner, so a customer without
        // a cli row or a billing municipality yields no row, and the positions read through d are
        // then invalid values.
        const QVariantList devedor = SelecionarValor(QStringLiteral("select pardes,parcnpjcpf,cliruacob,clibaicob,mundes,munufsigla,parfan from par "
                                                                    "join cli on parcod =:0 and cliparcod = parcod join mun on climuncodcob = muncod"),
                                                     row.valor("clicod"))
                                         .toList();
        const auto c = [&](int k) { return ValorTexto(credor.value(k)).trimmed(); };
        const auto d = [&](int k) { return ValorTexto(devedor.value(k)).trimmed(); };
        const QDate vencimento = row.data("dtvenc");
        const Decimal valor = row.decimal("valor");
        // Wrapped at 90, the inside width of the box rows that take it. The wording runs on as one
        // paragraph, so the box grows with the length of the amount in words.
        const QStringList quantia =
            QuebrarTexto(QStringLiteral("CNPJ/CPF: ") + c(1) + QStringLiteral(" ou a sua ordem a quantia de: ") + Extenso(valor, row.texto("nfnum"))
                             + QStringLiteral(" em moeda corrente desse pais."),
                         90, true, false);
        QStringList l;
        l << QStringLiteral(" ") + H(91);
        // Box rows are 93 columns wide; here 10 + 47 + 2 + 32 + 2. The top and bottom rules are a
        // blank and 91 dashes, lying between the side bars.
        l << QStringLiteral("| Numero: ") + E(row.texto("nfnum"), 47, false) + QStringLiteral("| ")
                 + D(QStringLiteral("Vencimento: ") + QStringLiteral(" ") + DataComMesPorExtenso(vencimento), 32) + QStringLiteral(" |");
        l << barra + H(91) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("R$: ") + DinheiroPapel(valor), 55) + QStringLiteral("| ")
                 + C(QStringLiteral("Vendedor: ") + row.texto("rcacod") + QLatin1Char('-') + row.texto("rcafan"), 33) + barra;
        l << barra + H(91) + barra;
        l << barra + B(91) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Ao(s) ") + DataPorExtenso(vencimento), 90) + barra;
        l << barra + B(91) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Pagarei por esta unica via de NOTA PROMISSORIA a ") + c(0), 90) + barra;
        // An empty wrap still gives one blank row, so the box keeps its shape.
        for (const QString &q : quantia.isEmpty() ? QStringList{QString()} : quantia) l << QStringLiteral("| ") + E(q, 90) + barra;
        l << barra + H(91) + barra;
        l << barra + B(91) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Pagavel em: ") + c(2) + QStringLiteral(" - ") + c(3), 90) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Emitente:   ") + d(0), 90) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("CPF/CNPJ:   ") + FormatarCPFCNPJ(d(1)), 90) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Fantasia:   ") + d(6), 90) + barra;
        l << QStringLiteral("| ") + E(QStringLiteral("Endereco:   ") + d(2) + QLatin1Char(' ') + d(3) + QLatin1Char(' ') + d(4) + QLatin1Char(' ') + d(5), 90)
                 + barra;
        l << barra + B(91) + barra;
        l << QStringLiteral("| ") + E(lugar + QStringLiteral(", ") + DataComMesPorExtenso(hoje), 50) + QString(38, QLatin1Char('_')) + B(2) + barra;
        l << QStringLiteral("| ") + D(QStringLiteral("Assinatura"), 77, false) + B(13) + barra;
        l << barra + B(91) + barra;
        l << QStringLiteral(" ") + H(91);
        for (QString &linha : l) linha.prepend(B(2));
        // Placed after the paper is composed but before it is appended, so the set-up precedes the
        // first note. The length is explicit for the same reason as in Preparo.
        if (!preparada && impressora != PortaArquivo) r += QByteArray("\x1bx\x00\x1b!\x01\x1b" "0\x1b" "C\x1d\x1bO", 13);
        preparada = true;
        // The form feed follows the printer too: a file gets the notes one after another without
        // page breaks.
        r += Linhas(l, int(l.size()), impressora != PortaArquivo);
    }
    return r;
}
