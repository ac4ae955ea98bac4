/*
 * Reads an import declaration from XML in one forward pass and works out the cost and taxes of
 * each of its goods. Carregar collects the additions with their goods and adds up the goods' value
 * in reais; the broker's free text then supplies weights, fees and ICMS, and CalcularItens spreads
 * each addition's amounts over its goods. That text is handled where it stands in the document, so
 * it works with the additions and the total gathered up to there. Each helper that reads an
 * element starts on its opening tag and stops on its closing tag, which lets the loops take the
 * next end tag as their own. Any error empties the object before it is passed on.
 */
#include "purchasing/orders/importacao/NotaImportacao.h"

#include "framework/core/Excecao.h"
#include "framework/text/LeituraExterna.h"
#include "framework/text/TextoParaValor.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

Decimal r2DI(const Decimal &v) { return v.arredondadoPar(2); }
Decimal r8DI(const Decimal &v) { return v.arredondadoPar(8); }

[[noreturn]] void naoEncontradoDI(const QString &filho, const QString &pai)
{
    throw Excecao(QStringLiteral("Nó: ") + filho + QStringLiteral(" não encontrado no nó: ") + pai);
}

// the texts of an element's direct children (first of each name), and its goods lines
struct TElementoDI {
    QString nome;
    QHash<QString, QString> textos;
    QList<TElementoDI> mercadorias;

    // An element that is present but empty returns empty text; only an absent one is an error.
    QString texto(const QString &filho) const
    {
        auto i = textos.constFind(filho);
        if (i == textos.cend()) naoEncontradoDI(filho, nome);
        return i.value();
    }
    // digits with `casas` implied decimals
    Decimal numero(const QString &filho, int casas) const
    {
        // "12345" with two implied decimals becomes 123.45, and "150000" with five becomes 1.5.
        const QString t = texto(filho).trimmed();
        // Eighteen characters, sign included, fit in a 64-bit integer, so toLongLong below cannot
        // overflow.
        bool ok = !t.isEmpty() && t.size() <= 18;
        // A minus sign is accepted only in first place and with something after it. Rejecting
        // negative amounts is left to the caller, which can name the addition.
        for (int i = 0; ok && i < t.size(); ++i) ok = t[i].isDigit() || (i == 0 && t[i] == u'-' && t.size() > 1);
        if (!ok)
            throw Excecao(QStringLiteral("Valor inválido no nó: ") + filho + QStringLiteral(" do nó: ") + nome + QStringLiteral(": \"") + t.left(40) +
                          QStringLiteral("\""));
        return Decimal::deInteiroEscalado(t.toLongLong(), casas);
    }
    int inteiro(const QString &filho) const
    {
        const QString t = texto(filho).trimmed();
        bool ok = false;
        const int v = t.toInt(&ok);
        if (!ok)
            throw Excecao(QStringLiteral("Número inteiro inválido no nó: ") + filho + QStringLiteral(" do nó: ") + nome + QStringLiteral(": \"") +
                          t.left(40) + QStringLiteral("\""));
        return v;
    }
};

[[noreturn]] void erroXMLDI(const QXmlStreamReader &x)
{
    throw Excecao(QStringLiteral("O arquivo XML da declaração de importação não pôde ser lido: ") + x.errorString() + QStringLiteral(" (linha ") +
                  QString::number(x.lineNumber()) + QStringLiteral(", coluna ") + QString::number(x.columnNumber()) + QStringLiteral(")."));
}

// next token; a DOCTYPE (and with it any entity) and a nesting past the limit are refused,
// a parser error raised
QXmlStreamReader::TokenType proximoDI(TLeitorXMLExterno &x)
{
    const auto t = x.readNext();
    // Tested before the parser's own error, so that the message tells why the document was
    // refused.
    if (x.recusado()) {
        if (x.motivoRecusa() == MensagemDeclaracaoXML())
            throw Excecao(QStringLiteral("O arquivo XML da declaração de importação não pode conter DOCTYPE nem entidades."));
        throw Excecao(QStringLiteral("O arquivo XML da declaração de importação não pôde ser lido: ") + x.motivoRecusa() + u'.');
    }
    if (x.hasError()) erroXMLDI(x);
    return t;
}

// the text of the current element (its own character data; child elements skipped)
QString textoElementoDI(TLeitorXMLExterno &x)
{
    // `nivel` counts the child elements still open, and only text at level 0 is kept:
    // "<a>x<b>y</b>z</a>" gives "xz". The parser may deliver one text in several pieces, so they
    // are joined.
    QString r;
    int nivel = 0;
    for (;;) {
        const auto t = proximoDI(x);
        if (t == QXmlStreamReader::Characters && nivel == 0) {
            if (r.isEmpty()) r = x.text().toString();
            else r += x.text();
        }
        else if (t == QXmlStreamReader::StartElement) ++nivel;
        else if (t == QXmlStreamReader::EndElement) {
            if (nivel == 0) return r;
            --nivel;
        } else if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid) erroXMLDI(x);
    }
}

void pularElementoDI(TLeitorXMLExterno &x)
{
    // Consumes everything up to the element's own end tag, nested elements of the same name
    // included, so the caller goes on with the next sibling.
    int nivel = 0;
    for (;;) {
        const auto t = proximoDI(x);
        if (t == QXmlStreamReader::StartElement) ++nivel;
        else if (t == QXmlStreamReader::EndElement) {
            if (nivel == 0) return;
            --nivel;
        } else if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid) erroXMLDI(x);
    }
}

// the current element's children: leaf texts, and (when asked) its goods lines
TElementoDI lerElementoDI(TLeitorXMLExterno &x, bool comMercadorias)
{
    TElementoDI e;
    e.nome = x.name().toString();
    for (;;) {
        const auto t = proximoDI(x);
        // Each branch below consumes its child's end tag, so an end tag seen here closes the
        // element itself.
        if (t == QXmlStreamReader::EndElement) return e;
        if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid) erroXMLDI(x);
        if (t != QXmlStreamReader::StartElement) continue;
        // Copied, since reading the child's text moves the reader on before the name is used as a
        // key.
        const QString nome = x.name().toString();
        // Goods lines are read with `false`, so the recursion goes one level deep and a
        // "mercadoria" inside another is stored as plain text.
        if (comMercadorias && nome == QLatin1String("mercadoria")) e.mercadorias << lerElementoDI(x, false);
        else if (!e.textos.contains(nome)) e.textos.insert(nome, textoElementoDI(x));
        else pularElementoDI(x);
    }
}

// The broker's free text as the reader walks it: T is the text from `inicio` on; `dobrado`
// the same text with A-Z folded to a-z (marker searches ignore ASCII case, nothing else).
class TTrechoDI {
public:
    explicit TTrechoDI(const QString &texto) : m_texto(texto), m_dobrado(texto.size(), Qt::Uninitialized)
    {
        // One unit is written for each unit read, so a position found in m_dobrado is valid in
        // m_texto as well. QString::toLower would also fold accented letters and could change the
        // length.
        const char16_t *o = reinterpret_cast<const char16_t *>(texto.utf16());
        char16_t *d = reinterpret_cast<char16_t *>(m_dobrado.data());
        for (qsizetype i = 0, n = texto.size(); i < n; ++i) d[i] = o[i] >= u'A' && o[i] <= u'Z' ? char16_t(o[i] + 32) : o[i];
    }
    enum class Resultado { Lido, SemInicio, SemFim };

    // The text between the markers; T then begins at the end marker. A missing end marker
    // leaves T as it was (empty text); a missing start marker too (the value reads 0).
    QString extrair(const QString &ini, const QString &fim, Resultado *res = nullptr)
    {
        const int pIni = m_dobrado.indexOf(dobrar(ini), inicio);
        if (pIni < 0) {
            if (res) *res = Resultado::SemInicio;
            return QString();
        }
        // Searched from the beginning of the start marker, so the end marker may turn up inside
        // it; the comparison with `de` then returns empty text instead of a negative length.
        const int pFim = m_dobrado.indexOf(dobrar(fim), pIni);
        if (pFim < 0) {
            if (res) *res = Resultado::SemFim;
            return QString();
        }
        if (res) *res = Resultado::Lido;
        const int de = pIni + int(ini.size());
        // Left on the end marker, not after it, because that marker is often the start of the next
        // field. "PESO LIQUIDO: 12,5Kgs" read up to "Kgs" returns " 12,5" and leaves T at "Kgs".
        inicio = pFim;
        return pFim > de ? m_texto.mid(de, pFim - de) : QString();
    }
    Decimal valor(const QString &ini, const QString &fim) { return TextoParaValor(extrair(ini, fim)); }
    // case-sensitive position of a block marker in T; -1 when absent
    int bloco(const QString &marca) const { return m_texto.indexOf(marca, inicio); }
    // the line of the text at `pos`, to name a block in a message
    QString linha(int pos) const
    {
        int fim = m_texto.indexOf(u'\n', pos);
        if (fim < 0) fim = int(m_texto.size());
        return m_texto.mid(pos, std::min(fim - pos, 80)).trimmed();
    }

    // Open to the reader, which sets it to 0 to search again from the beginning or to a block's
    // position to start there.
    int inicio = 0;

private:
    // Must fold exactly as the constructor does, or a marker would no longer match the folded
    // text.
    static QString dobrar(const QString &s)
    {
        QString r = s;
        for (QChar &c : r)
            if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
        return r;
    }
    // A reference, so the text handed to the constructor must outlive this object.
    const QString &m_texto;
    QString m_dobrado;
};

QString apararDI(const QString &s)
{
    // Cuts only characters up to code 32. QString::trimmed would also cut Unicode spaces such as
    // the non-breaking one, but would leave other control characters.
    int a = 0, b = int(s.size());
    while (a < b && s[a].unicode() <= 32) ++a;
    while (b > a && s[b - 1].unicode() <= 32) --b;
    return s.mid(a, b - a);
}

[[noreturn]] void blocoIlegivelDI(const QString &linha)
{
    throw Excecao(QStringLiteral("O bloco da adição \"") + linha +
                  QStringLiteral("\" do texto complementar da declaração de importação não pôde ser lido: faltam as marcas do seu número."));
}

} // namespace

Decimal TCotacao::Taxa() const
{
    // Without a value in currency the rate is 0 instead of a division by zero. Otherwise 5250
    // reais for 1000 in currency give 5.2500.
    if (ValorMoeda <= Decimal()) return Decimal();
    return (ValorReais / ValorMoeda).arredondadoPar(4);
}

// Carregar repeats this expression with the same rounding when it adds up ValorMercadoria; both
// must change together, or the shares of an addition's goods would no longer add up to one.
Decimal TProduto::ValorUnitarioReais() const { return (Cotacao.Taxa() * ValorUnitario).arredondadoPar(10); }

void TAdicao::CalcularItens(const Decimal &valorMercadoriaDeclaracao)
{
    // Started again from zero, so a second calculation does not add to the first. ValorMercadoria
    // must already hold the sum of all the goods of the addition.
    ValorCusto = Decimal();
    for (TProduto &p : Produtos) {
        const Decimal w = p.ValorUnitarioReais() * p.Quantidade;
        // The good's part of its addition: goods worth 300 in an addition of 1000 get 0.3 of its
        // amounts. Without a value on either side the share is 0.
        const Decimal share = w > Decimal() && ValorMercadoria > Decimal() ? w / ValorMercadoria : Decimal();
        p.PisCofins.AliquotaPis = AliquotaPis;
        p.PisCofins.AliquotaCofins = AliquotaCofins;
        // With a base of 2000 and a share of 0.3 the good's base is 600. Each good is rounded on
        // its own, so their sum may differ from the addition's amount by cents.
        const Decimal base = r2DI(BasePisCofins * share);
        p.PisCofins.Base = base;
        // Rates are percentages: 2.10 on a base of 600 gives 12.60.
        p.PisCofins.ValorPis = r2DI(base * AliquotaPis / Decimal(100));
        p.PisCofins.ValorCofins = r2DI(base * AliquotaCofins / Decimal(100));
        p.ImpostoImportacao.Aliquota = AliquotaII;
        p.ImpostoImportacao.Base = r2DI(base);
        p.ImpostoImportacao.Valor = r2DI(p.ImpostoImportacao.Base * AliquotaII / Decimal(100));
        p.IPI.Aliquota = AliquotaIPI;
        // IPI is charged on the base plus the import tax, so that tax has to be worked out first:
        // base 600, tax 60 and a rate of 5 give 33.
        p.IPI.Valor = r2DI((base + p.ImpostoImportacao.Valor) * AliquotaIPI / Decimal(100));
        p.ICMS.Aliquota = AliquotaICMS;
        p.ICMS.Valor = r2DI(ValorICMS * share);
        p.ValorSiscomex = r2DI(TaxaSiscomex * share);
        // Sums amounts set just above and is used in the ICMS base below, so it has to stay
        // between them.
        p.OutrasDespesas = p.PisCofins.ValorPis + p.PisCofins.ValorCofins + p.ValorSiscomex;
        const Decimal share2 = w > Decimal() && valorMercadoriaDeclaracao > Decimal() ? w / valorMercadoriaDeclaracao : Decimal();
        // the quantity is never 0 here: the reader refuses such a goods line
        p.CustoUnitario = r8DI((base + p.ImpostoImportacao.Valor) / p.Quantidade);
        // Without an ICMS base from the text, which is how layout B leaves it, the base is built
        // from the good's cost, IPI, other expenses and ICMS.
        if (BaseICMS > Decimal()) p.ICMS.Base = r2DI(BaseICMS * share2);
        else p.ICMS.Base = p.CustoUnitario * p.Quantidade + p.IPI.Valor + p.OutrasDespesas + p.ICMS.Valor;
        // Uses the unit cost as rounded to eight places, so the total agrees with the cost shown
        // for each good.
        ValorCusto += p.CustoUnitario * p.Quantidade;
    }
}

void TNotaFiscal::CarregarArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    const QString nome = QFileInfo(arquivo).fileName();
    if (!f.open(QIODevice::ReadOnly)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo: \"") + nome + QStringLiteral("\"."));
    // Checked before reading, so that an oversized file is not loaded into memory.
    if (f.size() > TamanhoMaximo)
        throw Excecao(QStringLiteral("O arquivo: \"") + nome + QStringLiteral("\" excede o tamanho máximo de ") + QString::number(TamanhoMaximo / (1024 * 1024)) +
                      QStringLiteral(" MB de uma declaração de importação."));
    // Reads at most one byte beyond the limit: if the file grew after the check above, or its size
    // is not known beforehand, Carregar still sees it as too large.
    Carregar(f.read(TamanhoMaximo + 1));
}

// The object is emptied first and again on any exception, so the caller gets either a complete
// declaration or an empty one, never a mixture with the previous file.
void TNotaFiscal::Carregar(const QByteArray &conteudo)
{
    *this = TNotaFiscal();
    if (conteudo.size() > TamanhoMaximo)
        throw Excecao(QStringLiteral("O arquivo excede o tamanho máximo de ") + QString::number(TamanhoMaximo / (1024 * 1024)) +
                      QStringLiteral(" MB de uma declaração de importação."));
    try {
        // judged in the same pass as it is read: the nesting, a DOCTYPE, an entity
        TLeitorXMLExterno x(conteudo);
        // the top-level element
        for (;;) {
            // Comments, processing instructions and the XML declaration are passed over until the
            // first opening tag.
            const auto t = proximoDI(x);
            if (t == QXmlStreamReader::StartElement) break;
            if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid) {
                if (x.hasError()) erroXMLDI(x);
                throw Excecao(QStringLiteral("Nó: \"ListaDeclaracoes\" não encontrado"));
            }
        }
        if (x.name() != QLatin1String("ListaDeclaracoes")) {
            // read to its end all the same: a nesting past the limit is told as such
            pularElementoDI(x);
            throw Excecao(QStringLiteral("Nó: \"ListaDeclaracoes\" não encontrado"));
        }
        bool declaracao = false;
        for (;;) {
            const auto t = proximoDI(x);
            if (t == QXmlStreamReader::EndElement) break;
            if (t == QXmlStreamReader::EndDocument || t == QXmlStreamReader::Invalid) erroXMLDI(x);
            if (t != QXmlStreamReader::StartElement) continue;
            // Only the first declaration is used; later ones and any other child are skipped,
            // though still parsed and so still checked.
            if (declaracao || x.name() != QLatin1String("declaracaoImportacao")) {
                pularElementoDI(x);
                continue;
            }
            declaracao = true;
            bool dataLida = false;
            for (;;) {
                const auto u = proximoDI(x);
                if (u == QXmlStreamReader::EndElement) break;
                if (u == QXmlStreamReader::EndDocument || u == QXmlStreamReader::Invalid) erroXMLDI(x);
                if (u != QXmlStreamReader::StartElement) continue;
                // Not a copy: it refers to the reader's current token, so it is compared before
                // anything below reads on.
                const auto nome = x.name();
                if (nome == QLatin1String("dataRegistro") && !dataLida) {
                    const QString d = textoElementoDI(x).trimmed();
                    bool digitos = d.size() == 8;
                    for (QChar c : d) digitos = digitos && c.isDigit();
                    // "20240315" becomes 15 March 2024. Eight digits alone are not enough:
                    // "20240231" gives an invalid QDate and is refused below.
                    DataRegistro = digitos ? QDate(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt()) : QDate();
                    if (!DataRegistro.isValid())
                        throw Excecao(QStringLiteral("Data de registro inválida no nó: dataRegistro: \"") + d.left(20) + QStringLiteral("\""));
                    dataLida = true;
                } else if (nome == QLatin1String("adicao")) {
                    // The addition is read whole before its fields are used, so the order of its
                    // children does not matter, except that the first of a repeated name counts.
                    const TElementoDI e = lerElementoDI(x, true);
                    TAdicao a;
                    a.NumeroDI = e.texto(QStringLiteral("numeroDI"));
                    a.NumeroAdicao = e.texto(QStringLiteral("numeroAdicao")).trimmed();
                    bool inteiro = false;
                    // The number stays text because the first layout of the broker's text compares
                    // it as written, but it has to be an integer because layout B compares it as
                    // one.
                    a.NumeroAdicao.toInt(&inteiro);
                    if (!inteiro)
                        throw Excecao(QStringLiteral("Número de adição inválido no nó: numeroAdicao: \"") + a.NumeroAdicao.left(20) + QStringLiteral("\""));
                    // no value of a declaration is negative: one would cancel another good's cost
                    const auto positivo = [&a](const TElementoDI &el, const QString &campo, int casas, const QString &onde) {
                        const Decimal v = el.numero(campo, casas);
                        if (v < Decimal())
                            throw Excecao(QStringLiteral("Valor negativo no nó: ") + campo + onde + QStringLiteral(" da adição ") + a.NumeroAdicao +
                                          QStringLiteral(": a declaração de importação não pode ser usada."));
                        return v;
                    };
                    // Looks for negative amounts ahead of the assignments below, which read the
                    // same fields again. Rates carry two implied decimals like the amounts, so
                    // "0210" means 2.10 percent.
                    for (const char *campo : {"pisCofinsBaseCalculoValor", "pisPasepAliquotaAdValorem", "pisPasepAliquotaValorRecolher", "cofinsAliquotaAdValorem",
                                              "cofinsAliquotaValorRecolher", "iiBaseCalculo", "iiAliquotaAdValorem", "iiAliquotaValorRecolher",
                                              "ipiAliquotaAdValorem", "ipiAliquotaValorRecolher"})
                        positivo(e, QLatin1String(campo), 2, QString());
                    a.BasePisCofins = e.numero(QStringLiteral("pisCofinsBaseCalculoValor"), 2);
                    a.AliquotaPis = e.numero(QStringLiteral("pisPasepAliquotaAdValorem"), 2);
                    a.ValorPisRecolher = e.numero(QStringLiteral("pisPasepAliquotaValorRecolher"), 2);
                    a.AliquotaCofins = e.numero(QStringLiteral("cofinsAliquotaAdValorem"), 2);
                    a.ValorCofinsRecolher = e.numero(QStringLiteral("cofinsAliquotaValorRecolher"), 2);
                    a.BaseII = e.numero(QStringLiteral("iiBaseCalculo"), 2);
                    a.AliquotaII = e.numero(QStringLiteral("iiAliquotaAdValorem"), 2);
                    a.ValorIIRecolher = e.numero(QStringLiteral("iiAliquotaValorRecolher"), 2);
                    a.AliquotaIPI = e.numero(QStringLiteral("ipiAliquotaAdValorem"), 2);
                    a.ValorIPIRecolher = e.numero(QStringLiteral("ipiAliquotaValorRecolher"), 2);
                    TCotacao cotacao;
                    Decimal taxa;
                    // the sale's values give the rate of every good: a zero one would cost them all 0,00
                    const auto naoZero = [&a, &positivo](const TElementoDI &el, const QString &campo) {
                        const Decimal v = positivo(el, campo, 2, QString());
                        if (v == Decimal())
                            throw Excecao(QStringLiteral("Valor zero no nó: ") + campo + QStringLiteral(" da adição ") + a.NumeroAdicao +
                                          QStringLiteral(": a declaração de importação não pode ser usada."));
                        return v;
                    };
                    // The sale values are required only when there are goods to cost; an addition
                    // without goods may lack them.
                    if (!e.mercadorias.isEmpty()) {
                        cotacao.ValorMoeda = naoZero(e, QStringLiteral("condicaoVendaValorMoeda"));
                        cotacao.ValorReais = naoZero(e, QStringLiteral("condicaoVendaValorReais"));
                        taxa = cotacao.Taxa();
                    }
                    for (const TElementoDI &m : e.mercadorias) {
                        TProduto p;
                        // Each good keeps the quotation, because CalcularItens works out its value
                        // in reais again from it.
                        p.Cotacao = cotacao;
                        p.Descricao = m.texto(QStringLiteral("descricaoMercadoria"));
                        p.NumeroItem = m.inteiro(QStringLiteral("numeroSequencialItem"));
                        const QString mercadoria = QStringLiteral(" da mercadoria ") + QString::number(p.NumeroItem) + QStringLiteral(" - ") + apararDI(p.Descricao).left(60);
                        // The quantity has five implied decimals and the unit value seven, so
                        // "150000" and "15000000" both mean 1.5.
                        p.Quantidade = positivo(m, QStringLiteral("quantidade"), 5, mercadoria);
                        p.Unidade = m.texto(QStringLiteral("unidadeMedida"));
                        p.ValorUnitario = positivo(m, QStringLiteral("valorUnitario"), 7, mercadoria);
                        // CalcularItens divides by the quantity and relies on this refusal.
                        if (p.Quantidade <= Decimal())
                            throw Excecao(QStringLiteral("A mercadoria ") + QString::number(p.NumeroItem) + QStringLiteral(" - ") + apararDI(p.Descricao).left(60) +
                                          QStringLiteral(" da adição ") + a.NumeroAdicao +
                                          QStringLiteral(" está com a quantidade zerada: o seu custo não pode ser calculado."));
                        const Decimal w = (taxa * p.ValorUnitario).arredondadoPar(10) * p.Quantidade;
                        // Added to both the addition and the declaration: the first is the divisor
                        // for the shares within an addition, the second the declaration's total
                        // that CalcularItens receives.
                        a.ValorMercadoria += w;
                        ValorMercadoria += w;
                        a.Produtos << p;
                    }
                    Adicoes << a;
                } else if (nome == QLatin1String("informacaoComplementar")) {
                    // Costs are worked out during this call, so the additions concerned must
                    // already be in Adicoes.
                    lerInformacaoComplementar(textoElementoDI(x));
                } else {
                    pularElementoDI(x);
                }
            }
            if (!dataLida) naoEncontradoDI(QStringLiteral("dataRegistro"), QStringLiteral("declaracaoImportacao"));
        }
        if (!declaracao) naoEncontradoDI(QStringLiteral("declaracaoImportacao"), QStringLiteral("ListaDeclaracoes"));
        // the rest of the document must be well-formed too
        while (!x.atEnd()) proximoDI(x);
        if (x.hasError()) erroXMLDI(x);
    } catch (const Excecao &) {
        *this = TNotaFiscal();
        // Goes out with its own message, which already names the node or good at fault.
        throw;
    } catch (const std::exception &e) {
        *this = TNotaFiscal();
        // Other standard exceptions are turned into an Excecao, so the user gets a message in the
        // same form.
        throw Excecao(QStringLiteral("O arquivo da declaração de importação traz um valor fora dos limites: ") + QString::fromUtf8(e.what()));
    }
}

void TNotaFiscal::lerInformacaoComplementar(const QString &texto)
{
    // the text is taken three times, each from its start (one folded copy serves all three)
    TTrechoDI t(texto);
    // extrair only searches forward, so the fields of one pass are read in the order they have in
    // the text. A field whose markers are missing reads 0 and leaves the position where it was.
    PesoLiquido = t.valor(QStringLiteral("PESO LIQUIDO:"), QStringLiteral("Kgs"));
    PesoBruto = t.valor(QStringLiteral("PESO BRUTO..:"), QStringLiteral("Kgs"));
    // The small ç and ã in the marker have to match exactly, because only A to Z are folded.
    ValorPisCofins = t.valor(QStringLiteral("PIS/COFINS.......................: R$ "), QStringLiteral("PIS IMPORTAçãO "));
    t.inicio = 0;
    ValorIPI = t.valor(QStringLiteral("I.P.I. IMPORTAçãO RECOLHIDO.................: R$ "), QStringLiteral("VALOR BASE PIS"));
    ValorICMS = t.valor(QStringLiteral("ICMS.....:"), QStringLiteral("Frete Internacional"));
    t.inicio = 0;
    // The broker's name decides which layout the additions are read with. When it is found, the
    // search for blocks goes on from "ENDERECO:"; otherwise it goes on from the start.
    const QString comissaria = apararDI(t.extrair(QStringLiteral("DADOS COMISSARIA: "), QStringLiteral("ENDERECO:")));
    // Call it once an addition's fees and ICMS have been set, since CalcularItens uses them. The
    // declaration's totals grow with every call.
    const auto somar = [this](TAdicao &a) {
        a.CalcularItens(ValorMercadoria);
        BaseICMS += a.BaseICMS;
        ValorProdutos += a.ValorCusto;
    };
    if (comissaria != ComissariaLayoutB()) {
        for (;;) {
            const int p = t.bloco(QStringLiteral("ADICAO"));
            if (p < 0) break;
            t.inicio = p;
            TTrechoDI::Resultado r;
            const QString numero = t.extrair(QStringLiteral("ADICAO.............:"), QStringLiteral("NCM"), &r).trimmed();
            // The word is still there, but no numbered block follows, so the list of additions has
            // ended.
            if (r == TTrechoDI::Resultado::SemInicio) break;
            // A number without its end marker is refused, as is a position that did not advance,
            // which would make the loop find the same block forever.
            if (r == TTrechoDI::Resultado::SemFim || t.inicio <= p) blocoIlegivelDI(t.linha(p));
            for (TAdicao &a : Adicoes) {
                // Compared as text, so "001" and "1" are different here. The values of a block
                // that matches no addition are passed over.
                if (a.NumeroAdicao != numero) continue;
                // The fields follow each other, and each end marker opens the next one: "Taxa
                // Siscomex" closes the expenses and is the start of "Taxa Siscomex......:".
                a.DespesasAduaneiras = t.valor(QStringLiteral("Despesas Aduaneiras:"), QStringLiteral("Taxa Siscomex"));
                a.TaxaSiscomex = t.valor(QStringLiteral("Taxa Siscomex......:"), QStringLiteral("Base CAlculo PIS"));
                a.BaseICMS = t.valor(QStringLiteral("Base CAlculo ICMS..:"), QStringLiteral("ICMS...............:"));
                a.AliquotaICMS = t.valor(QStringLiteral("ICMS...............:"), QStringLiteral("Red:"));
                // Such a short marker works only because the rate has just left T at "Red:", which
                // makes this the first "R$" after it.
                a.ValorICMS = t.valor(QStringLiteral("R$"), QStringLiteral("CAmbio"));
                somar(a);
            }
        }
        return;
    }
    const int demonstrativo = t.bloco(QStringLiteral("DEMONSTRATIVO DE CALCULOS:"));
    // Without this heading the method ends here: weights and taxes of the header are kept, but no
    // costs are worked out.
    if (demonstrativo < 0) return;
    t.inicio = demonstrativo;
    for (;;) {
        const int p = t.inicio;
        TTrechoDI::Resultado r;
        const QString numero = t.extrair(QStringLiteral("ADIÇÃO: "), QStringLiteral(" - NCM:"), &r).trimmed();
        if (r == TTrechoDI::Resultado::SemInicio) break;
        if (r == TTrechoDI::Resultado::SemFim || t.inicio <= p) {
            // bloco distinguishes case while extrair does not, so the marker may not be found
            // again; the message then quotes the line at `p`.
            const int b = t.bloco(QStringLiteral("ADIÇÃO: "));
            blocoIlegivelDI(t.linha(b < 0 ? p : b));
        }
        bool ok = false;
        // Compared as integers, so "001" in the text matches an addition numbered "1". Text that
        // is not a number counts as 0.
        int n = numero.toInt(&ok);
        if (!ok) n = 0;
        for (TAdicao &a : Adicoes) {
            if (!numero.isEmpty() && a.NumeroAdicao.toInt() != n) continue;
            a.DespesasAduaneiras = t.valor(QStringLiteral("VALOR ADUANEIRO .......R$ "), QStringLiteral("I.I."));
            // The value is the last thing on its line, so the line break is its end marker.
            a.TaxaSiscomex = t.valor(QStringLiteral("TX.SISCOMEX............R$ "), QStringLiteral("\n"));
            // This layout takes no ICMS from the text. The zero base makes CalcularItens build one
            // from the costs instead.
            a.BaseICMS = a.AliquotaICMS = a.ValorICMS = Decimal();
            somar(a);
        }
        // T has already moved past the marker of the current block, so this finds the following
        // one, and the loop ends when there is none.
        const int proximoBloco = t.bloco(QStringLiteral("ADIÇÃO:"));
        if (proximoBloco < 0) break;
        t.inicio = proximoBloco;
    }
}
