/*
 * Holds the declarations of the three goal windows and the code that reads, stores, adjusts and
 * lists their goals. Reading and storing build their SQL from a declaration's table, key and
 * column names, while codes and amounts are bound as parameters. The order of the declared columns
 * ties everything together: it is the order of valores in each row, of the placeholders in the
 * store and of the indexes the listing uses. A row read here can therefore be edited and handed
 * back under the same declaration only.
 */
#include "commercial/standing/MetaParceiro.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"

// Built on the first call and kept until the program ends, so callers may hold the reference.
// Columns marked true are stored as whole numbers, the others with two decimals.
const TDeclaracaoMetaParceiro &DeclaracaoMetaCliente()
{
    static const TDeclaracaoMetaParceiro d{
        QStringLiteral("Manutenção de Meta Cliente"), QStringLiteral("DEFINIÇÃO DE META CLIENTE"), QStringLiteral("meta_cliente"),
        QStringLiteral("mc_cliparcod"),
        {{QStringLiteral("mc_valor"), QStringLiteral("Mt.Venda"), false},
         {QStringLiteral("mc_mix"), QStringLiteral("Mt.Mix"), true},
         {QStringLiteral("mc_bonus_valor"), QStringLiteral("Bonus.Mt.Valor"), false},
         {QStringLiteral("mc_bonus_mix"), QStringLiteral("Bonus.Mt.Mix"), false}},
        QStringLiteral("Cliente"), QStringLiteral("Razão"), true, QStringLiteral("METAS DOS CLIENTES"), QStringLiteral("CLIENTE "),
        QStringLiteral("Metas dos Clientes"), 0, 1};
    return d;
}

// Same four goals as the customer's, but in the table keyed by the RCA's code and without the
// customer filters.
const TDeclaracaoMetaParceiro &DeclaracaoMetaRCA()
{
    static const TDeclaracaoMetaParceiro d{
        QStringLiteral("Manutenção de Meta Vendedor"), QStringLiteral("DEFINIÇÃO DE META VENDEDOR"), QStringLiteral("meta_rca"),
        QStringLiteral("mr_rcaparcod"),
        {{QStringLiteral("mr_valor"), QStringLiteral("Mt.Valor"), false},
         {QStringLiteral("mr_mix"), QStringLiteral("Mt.Mix"), true},
         {QStringLiteral("mr_bonus_valor"), QStringLiteral("Bonus.Mt.Valor"), false},
         {QStringLiteral("mr_bonus_mix"), QStringLiteral("Bonus.Mt.Mix"), false}},
        QStringLiteral("Código"), QStringLiteral("Nome"), false, QStringLiteral("METAS DOS R.C.A.s"), QStringLiteral("R.C.A.s "),
        QStringLiteral("Metas dos R.C.A.s"), 0, 1};
    return d;
}

// Also keyed by the RCA's code, but with each goal split in two, hence eight columns. The first
// one, mva_valor_ativo, is the one F10 adjusts.
const TDeclaracaoMetaParceiro &DeclaracaoMetaVendedorApoio()
{
    static const TDeclaracaoMetaParceiro d{
        QStringLiteral("Manutenção de Meta Vendedor Apoio"), QStringLiteral("DEFINIÇÃO DE META VENDEDOR APOIO"),
        QStringLiteral("meta_vendedor_apoio"), QStringLiteral("mva_rcaparcod"),
        {{QStringLiteral("mva_valor_ativo"), QStringLiteral("Mt.Valor.Ativo"), false},
         {QStringLiteral("mva_valor_passivo"), QStringLiteral("Mt.Valor.Passivo"), false},
         {QStringLiteral("mva_mix_ativo"), QStringLiteral("Mt.Mix.Ativo"), true},
         {QStringLiteral("mva_mix_passivo"), QStringLiteral("Mt.Mix.Passivo"), true},
         {QStringLiteral("mva_bonus_valor_ativo"), QStringLiteral("Bonus.Valor.Ativo"), false},
         {QStringLiteral("mva_bonus_valor_passivo"), QStringLiteral("Bonus.Valor.Passivo"), false},
         {QStringLiteral("mva_bonus_mix_ativo"), QStringLiteral("Bonus.Mix.Ativo"), false},
         {QStringLiteral("mva_bonus_mix_passivo"), QStringLiteral("Bonus.Mix.Passivo"), false}},
        QStringLiteral("Código"), QStringLiteral("Nome"), false, QStringLiteral("METAS DOS R.C.A.s"), QStringLiteral("R.C.A.s "),
        QStringLiteral("Metas dos R.C.A.s"), 0, 2};
    return d;
}

// Lists the parties with their goals. The goal table is left joined, so a party without a goal row
// still appears, with empty goals ready to be typed. The filter is used only when porCliente is
// set.
QList<TLinhaMetaParceiro> LerMetasParceiro(const TDeclaracaoMetaParceiro &d, const TFiltroMetaCliente &filtro)
{
    QStringList nomes;
    for (const TColunaMetaParceiro &c : d.colunas) nomes << c.nome;
    const QString colunas = nomes.join(u',');
    QString sql;
    QVariantList valores;
    if (d.porCliente) {
        sql = QStringLiteral("select cliparcod as codigo,pardes as nome,") + colunas +
              QStringLiteral(" from cli join par on cliparcod=parcod left join meta_cliente on cliparcod=mc_cliparcod "
                             "left join prom on clipromparcod=promparcod where 1=1 ");
        // each filled filter restricts, its typed code bound
        if (filtro.rca > 0) {
            valores << filtro.rca;
            // The placeholder takes the index of the value just added. With only rca and promotor
            // filled they become :0 and :1, so the numbering has no gaps whichever filters are
            // used.
            sql += QStringLiteral(" and clircaparcod=:%1 ").arg(valores.size() - 1);
        }
        if (filtro.localidade > 0) {
            valores << filtro.localidade;
            sql += QStringLiteral(" and cliloccod=:%1 ").arg(valores.size() - 1);
        }
        if (filtro.promotor > 0) {
            valores << filtro.promotor;
            sql += QStringLiteral(" and clipromparcod=:%1 ").arg(valores.size() - 1);
        }
        // Grouping by every selected column folds repeated rows into one. The code as second sort
        // key gives customers of the same name a fixed order.
        sql += QStringLiteral("group by cliparcod,pardes,") + colunas + QStringLiteral(" order by pardes,cliparcod");
    } else {
        // Both RCA windows share this branch and differ only in table, key and columns.
        sql = QStringLiteral("select rcaparcod as codigo,pardes as nome,") + colunas + QStringLiteral(" from rca join par on parcod=rcaparcod and parsit='A' left join ") +
              d.tabela + QStringLiteral(" on rcaparcod=") + d.chave + QStringLiteral(" order by pardes,rcaparcod");
    }
    QList<TLinhaMetaParceiro> r;
    auto q = AbrirConsulta(sql, valores);
    for (; !q->eof(); q->proximo()) {
        TLinhaMetaParceiro l;
        l.codigo = q->inteiro(QStringLiteral("codigo"));
        l.nome = q->texto(QStringLiteral("nome"));
        for (const TColunaMetaParceiro &c : d.colunas)
            l.valores << (q->nulo(c.nome) ? std::optional<Decimal>() : std::optional<Decimal>(q->decimal(c.nome)));
        r << l;
    }
    return r;
}

// Inserts the party's goal row, or updates it if the key already exists, so the caller need not
// know which applies. The on conflict clause requires a unique constraint on the key column.
void GravarLinhaMetaParceiro(const TDeclaracaoMetaParceiro &d, const TLinhaMetaParceiro &linha)
{
    QStringList nomes, marcas, atualiza;
    // The code is :0, so column i is bound to :i+1; four columns give values (:0,:1,:2,:3,:4).
    QVariantList valores{linha.codigo};
    for (int i = 0; i < d.colunas.size(); ++i) {
        const TColunaMetaParceiro &c = d.colunas[i];
        // An empty or absent goal is written as zero, so a party's blank cells read back as 0,00
        // after its first store.
        const Decimal v = i < linha.valores.size() && linha.valores[i] ? *linha.valores[i] : Decimal();
        valores << (c.inteiro ? QVariant(int(v.arredondado(0).parteInteira())) : QVariant::fromValue(v.arredondado(2)));
        nomes << c.nome;
        marcas << QStringLiteral(":%1").arg(i + 1);
        atualiza << c.nome + QStringLiteral("=excluded.") + c.nome;
    }
    const void *dono = &linha;
    TControleTransacao::Executar(dono, [&] {
        ExecutarComando(QStringLiteral("insert into ") + d.tabela + QStringLiteral(" (") + d.chave + QStringLiteral(",") + nomes.join(u',') +
                            QStringLiteral(") values (:0,") + marcas.join(u',') + QStringLiteral(") on conflict (") + d.chave +
                            QStringLiteral(") do update set ") + atualiza.join(u','),
                        valores);
    });
}

// Turns the F9 text into a number or throws, which lets the caller refuse it before changing any
// row.
Decimal ValorMesmoValor(const QString &texto)
{
    Decimal d;
    const QString t = texto.trimmed();
    if (t.isEmpty() || !Decimal::tentarLer(t, d)) throw Excecao(QStringLiteral("'") + t + QStringLiteral("' não é um valor válido."));
    return d;
}

// An empty goal counts as zero and so stays zero. For example, 200 with 10 gives 200 * 1.1 = 220,
// and with -10 gives 180.
Decimal Reajustar(const std::optional<Decimal> &valor, const Decimal &percentual)
{
    const Decimal v = valor ? *valor : Decimal();
    return (v * (Decimal(1) + percentual / Decimal(100))).arredondado(2);
}

namespace {

// Both helpers return exactly largura characters, which keeps the listing's columns aligned:
// esquerda of ABC in 5 is ABC and two blanks.
QString esquerda(const QString &t, int largura) { return t.left(largura).leftJustified(largura, u' '); }
QString direita(const QString &t, int largura) { return t.right(largura).rightJustified(largura, u' '); }
// Pads to five digits, so 42 becomes 00042; a longer number keeps all its digits.
QString zeros(long long v) { return QString::number(v).rightJustified(5, u'0'); }

} // namespace

// Splits the listing into pages of text lines, each page opening with the header. Only lines that
// go through contada count towards the page break; the rules and the title added directly do not.
QList<QStringList> PaginasListagemMetas(const TDeclaracaoMetaParceiro &d, const QList<TLinhaMetaParceiro> &linhas, int linhasPorPagina)
{
    QList<QStringList> paginas{QStringList{}};
    int contadas = 0;
    const QString traco88(88, u'-'), traco131(131, u'-');
    // Declared before it is assigned because the lambdas call each other in a circle: contada may
    // call quebra, which calls cabecalho, which calls contada. None may run until the assignment
    // below is done.
    std::function<void(const QString &)> contada;
    auto cabecalho = [&] {
        paginas.last() << traco88 << d.tituloListagem;
        contada(esquerda(d.primeiraColunaListagem, 66) + direita(QStringLiteral("VL VENDA "), 10) + direita(QStringLiteral("QTD MIX "), 12));
        contada(traco88);
    };
    auto quebra = [&] {
        paginas.last() << QString() << traco131;
        paginas << QStringList{};
        // Must be reset before the header is written; otherwise the header's own counted lines
        // would ask for another break, without end.
        contadas = 0;
        cabecalho();
    };
    contada = [&](const QString &linha) {
        // A page holds 64 counted lines. The header uses two of them, leaving 62 parties, and the
        // 63rd opens the next page.
        if (contadas > 63) quebra();
        paginas.last() << QStringLiteral(" ") + linha;
        ++contadas;
    };
    cabecalho();
    for (const TLinhaMetaParceiro &l : linhas) {
        // An index beyond the row's goals gives an empty optional, printed as zero.
        const auto valor = l.valores.value(d.colunaValorListagem);
        const auto mix = l.valores.value(d.colunaMixListagem);
        // The widths 7 + 1 + 58 make the 66 of the header's first column; with 10 and 12 more the
        // line is 88 wide, the length of traco88.
        contada(direita(zeros(l.codigo), 7) + QStringLiteral("-") + esquerda(l.nome, 58) +
                direita(valor ? valor->paraTextoBR(2) : Decimal().paraTextoBR(2), 10) +
                direita(zeros(mix ? mix->arredondado(0).parteInteira() : 0), 12));
    }
    // The closing rule stays on the last page only if there is room. With 60 lines per page, 56
    // counted lines fit (59 < 60), while 57 move the rule to a new page with its own header. An
    // empty list still gives a header and the closing rule.
    if (contadas + 3 < linhasPorPagina) {
        paginas.last() << traco88;
    } else {
        quebra();
        paginas.last() << traco88;
    }
    return paginas;
}
