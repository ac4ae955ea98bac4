/*
 * Holds the rules and the database access of the basket proposal: totals and discounts, checks,
 * loading, saving and deleting. Gravar ties them together: it checks the proposal, recalculates
 * the items on a working copy, writes header and items in one transaction, spreads the rounding
 * difference and reloads the result through Abrir. Condicoes turns a header and the session's
 * company and partner into the pricing conditions used by the reference basket's items. Saving and
 * deleting both lock the header row before testing its status, so the test still holds when they
 * write.
 */
#include "production/baskets/ServicoProposta.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

namespace {

const QString kAcaoInsercao = QStringLiteral("INSERT-Tela Proposta Cesta Básica");
const QString kAcaoAlteracao = QStringLiteral("UPDATE-Tela Proposta Cesta Básica");

QVariant Codigo(int v) { return CodigoOuNulo(v); }
// Empty text is stored as null, but text made of blanks isn't empty here and is stored as it is.
QVariant Texto(const QString &t) { return t.isEmpty() ? QVariant() : QVariant(t); }
QVariant Dec(const Decimal &d) { return QVariant::fromValue(d); }

// The header's editable columns in the order of both the insert and the update below.
QVariantList ValoresCabecalho(const PropostaCesta &p)
{
    // Each value sits at the position of its column in kColunasCabecalho. A null date is bound
    // when no valid schedule is set.
    return {p.cbpropdes.trimmed(), Codigo(p.cbproplpcod), p.cbpropcadcli, Codigo(p.cbpropcliparcod), Texto(p.cbpropclinome),
            Texto(p.cbpropclicnpj), Texto(p.cbpropcliuf), Codigo(p.cbpropclimuncod), Texto(p.cbpropecliemail), Texto(p.cbpropclifone),
            Texto(p.cbpropclicontato), Codigo(p.cbpropplpgcod), Codigo(p.cbproptccod), p.cbpropcadpro, Codigo(p.cbpropcbprocod),
            Texto(p.cbpropobs), Dec(p.cbpropvl), Dec(p.cbproppercdesc), Dec(p.cbpropvlven), Texto(p.cbpropobssep),
            p.cbpropdtprog.isValid() ? QVariant(p.cbpropdtprog) : QVariant(), Texto(p.cbpropobsnf)};
}

// The index of a name is also the number of its mark, :0 to :21. A column added here needs its
// value at the same place in ValoresCabecalho, or the following values land in the wrong columns.
const char *const kColunasCabecalho[] = {"cbpropdes", "cbproplpcod", "cbpropcadcli", "cbpropcliparcod", "cbpropclinome", "cbpropclicnpj",
                                         "cbpropcliuf", "cbpropclimuncod", "cbpropecliemail", "cbpropclifone", "cbpropclicontato",
                                         "cbpropplpgcod", "cbproptccod", "cbpropcadpro", "cbpropcbprocod", "cbpropobs", "cbpropvl",
                                         "cbproppercdesc", "cbpropvlven", "cbpropobssep", "cbpropdtprog", "cbpropobsnf"};

bool Vazio(const QString &t) { return t.trimmed().isEmpty(); }

} // namespace

namespace ServicoProposta {

Decimal R2(const Decimal &v) { return v.arredondadoPar(2); }
Decimal R4(const Decimal &v) { return v.arredondadoPar(4); }

// Counts just the whole part of each quantity, as Gravar stores it, and rounds each product and
// each partial sum to two places: 2.7 at 10.50 adds 21.00. An empty list gives the default
// Decimal.
Decimal TotalItens(const QList<ItemProposta> &itens)
{
    Decimal total;
    for (const ItemProposta &i : itens) total = R2(R2(total) + R2(Decimal(i.qtde.parteInteira()) * i.vl));
    return total;
}

Decimal ValorVenda(const Decimal &valor, const Decimal &percDesconto)
{
    return R2(R4(Decimal(1) - percDesconto / Decimal(100)) * R2(valor));
}

// Inverse of ValorVenda: 200.00 sold at 189.50 gives 5.25. With a value of zero or less there is
// nothing to divide by, so the current percentage is returned unchanged.
Decimal PercentualDesconto(const Decimal &valor, const Decimal &valorVenda, const Decimal &atual)
{
    if (valor <= Decimal(0)) return atual;
    return R4((Decimal(1) - valorVenda / valor) * Decimal(100));
}

// The factor has two places here, against four in ValorVenda: 5.25% gives 0.95, and 10.00 becomes
// 9.50. The items can thus add up to something other than the header's sale value, and Gravar
// spreads that difference.
Decimal ValorVendaItem(const Decimal &valorUnitario, const Decimal &percDesconto)
{
    return R2(R2(Decimal(1) - percDesconto / Decimal(100)) * R2(valorUnitario));
}

void CalcularTotais(PropostaCesta &p)
{
    // The total has to be set first, because the sale value is calculated from it.
    p.cbpropvl = TotalItens(p.itens);
    p.cbpropvlven = ValorVenda(p.cbpropvl, p.cbproppercdesc);
}

// The three tables are parallel, and each comissoes entry is the percentuais entry divided by 100,
// so they must change together. For a sale value of 1000 the first step gives 1030 with a
// commission of 27.50, and the fourth gives 1000 with 20.
EscalaComissao CalcularEscala(const Decimal &valorVenda)
{
    static const char *const fatores[] = {"1.03", "1.02", "1.01", "1", "0.99", "0.98", "0.97"};
    static const char *const percentuais[] = {"2,75", "2,50", "2,25", "2,00", "1,50", "1,00", "0,50"};
    static const char *const comissoes[] = {"0.0275", "0.025", "0.0225", "0.02", "0.015", "0.01", "0.005"};
    EscalaComissao e;
    for (int i = 0; i < 7; ++i) {
        e.valorVenda[i] = valorVenda * Decimal::deTexto(QString::fromLatin1(fatores[i]));
        e.percentual[i] = QString::fromLatin1(percentuais[i]);
        // The commission is taken on the sale value passed in, not on the value scaled for this
        // step.
        e.comissao[i] = valorVenda * Decimal::deTexto(QString::fromLatin1(comissoes[i]));
    }
    return e;
}

// Compares whole parts, so a stock of 3 covers a quantity of 3.9. The result is one line per short
// item, or empty text when the stock is enough; Gravar doesn't call this, so short stock doesn't
// stop a save.
QString CriticaEstoque(const QList<ItemProposta> &itens)
{
    QString r;
    for (const ItemProposta &i : itens)
        if (i.estdisp.parteInteira() < i.qtde.parteInteira())
            r += QStringLiteral("** Produto ") + i.prodes + QStringLiteral(" com estoque insuficiente.\r\n");
    return r;
}

// A price of zero or less counts as missing, which covers the 0 the proposal copy gives an
// unpriced item. Empty text means that each item has a price.
QString CriticaPreco(const QList<ItemProposta> &itens)
{
    QString r;
    for (const ItemProposta &i : itens)
        if (i.vl <= Decimal(0)) r += QStringLiteral("** Produto ") + i.prodes + QStringLiteral(" sem preço de venda.\r\n");
    return r;
}

// Stops at the first rule broken and throws the message with the name of its field, so the order
// of the tests decides which message the user sees.
void ValidarCabecalho(const PropostaCesta &p)
{
    const auto exigir = [](bool ok, const char *mensagem, const char *campo) {
        // The messages have accented letters and are read as UTF-8; the field names are plain
        // ASCII.
        if (!ok) throw ExcecaoCampoProposta(QString::fromUtf8(mensagem), QString::fromLatin1(campo));
    };
    exigir(!Vazio(p.cbpropdes), "Informe a descrição da proposta!", "cbpropdes");
    // Condicoes prices with the customer's code in this case alone, so the code has to be present.
    if (p.cbpropcadcli == QLatin1String("N")) exigir(p.cbpropcliparcod > 0, "Para cliente carteira é necessário informá-lo!", "cbpropcliparcod");
    // Here the customer is described by typed data instead of a code, so each of these fields is
    // required. Other values of cbpropcadcli ask for no customer data.
    if (p.cbpropcadcli == QLatin1String("S")) {
        exigir(!Vazio(p.cbpropclinome), "Informe o nome do cliente!", "cbpropclinome");
        exigir(!Vazio(p.cbpropclicnpj), "Informe o CNPJ do cliente!", "cbpropclicnpj");
        exigir(!Vazio(p.cbpropecliemail), "Informe o email do cliente!", "cbpropecliemail");
        exigir(!Vazio(p.cbpropcliuf), "Informe a UF do cliente!", "cbpropcliuf");
        exigir(p.cbpropclimuncod > 0, "Informe o Município do cliente!", "cbpropclimuncod");
        exigir(!Vazio(p.cbpropclifone), "Informe o Fone do cliente!", "cbpropclifone");
        exigir(!Vazio(p.cbpropclicontato), "Informe o Contato do cliente!", "cbpropclicontato");
    }
    if (p.cbpropcadpro == QLatin1String("A")) exigir(p.cbpropcbprocod > 0, "Informe a cesta de referência!", "cbpropcbprocod");
}

// Picks the item that takes the rounding difference, preferring one whose quantity divides it
// exactly, then the highest sale price, then the earliest in the list. Returns -1 for an empty
// list, which Gravar has already refused.
int ItemArredondamento(const QList<ItemProposta> &itens, const Decimal &diferenca)
{
    // the difference in millionths: exact for a quantity that divides it
    const __int128 milionesimos = (diferenca * Decimal(1000000)).mantissa() / Decimal::escala();
    int escolhido = -1;
    bool escolhidoExato = false;
    for (int k = 0; k < itens.size(); ++k) {
        const long long q = itens[k].qtde.parteInteira();
        // A difference of 0.05 is 50000 millionths: a quantity of 4 takes 12500 per unit exactly,
        // while 3 leaves a remainder of 2. Testing q first avoids a division by zero.
        const bool exato = q > 0 && milionesimos % q == 0;
        // The price is compared just between items of equal exactness, so a dearer inexact item
        // can't displace an exact one.
        if (escolhido < 0 || (exato && !escolhidoExato) || (exato == escolhidoExato && itens[k].vlven > itens[escolhido].vlven)) {
            escolhido = k;
            escolhidoExato = exato;
        }
    }
    return escolhido;
}

TCondicoesProposta Condicoes(const PropostaCesta &p)
{
    TCondicoesProposta c;
    c.empresa = EmpresaAtual;
    c.livro = p.cbproplpcod;
    c.vendedor = ParceiroUsuarioLogado;
    // A customer code left over under another cbpropcadcli is ignored and priced as 0.
    c.cliente = p.cbpropcadcli == QLatin1String("N") ? p.cbpropcliparcod : 0;
    c.plano = p.cbpropplpgcod;
    c.cobranca = p.cbproptccod;
    return c;
}

// Loads the header and then its items. An unknown code returns a default proposal instead of
// throwing, so callers test cbpropcod.
PropostaCesta Abrir(int cbpropcod)
{
    PropostaCesta p;
    auto c = AbrirConsulta(QStringLiteral("select * from cbprop where cbpropcod = :0"), cbpropcod);
    if (c->eof()) return p;
    p.cbpropcod = c->inteiro(QStringLiteral("cbpropcod"));
    // Trimmed, like the other short codes, so that comparisons with a single letter hold when the
    // column is padded with blanks.
    p.cbpropsta = c->texto(QStringLiteral("cbpropsta")).trimmed();
    p.cbpropdes = c->texto(QStringLiteral("cbpropdes"));
    p.cbproplpcod = c->inteiro(QStringLiteral("cbproplpcod"));
    p.cbpropcadcli = c->texto(QStringLiteral("cbpropcadcli")).trimmed();
    p.cbpropcliparcod = c->inteiro(QStringLiteral("cbpropcliparcod"));
    p.cbpropclinome = c->texto(QStringLiteral("cbpropclinome"));
    p.cbpropclicnpj = c->texto(QStringLiteral("cbpropclicnpj"));
    p.cbpropcliuf = c->texto(QStringLiteral("cbpropcliuf")).trimmed();
    p.cbpropclimuncod = c->inteiro(QStringLiteral("cbpropclimuncod"));
    p.cbpropecliemail = c->texto(QStringLiteral("cbpropecliemail"));
    p.cbpropclifone = c->texto(QStringLiteral("cbpropclifone"));
    p.cbpropclicontato = c->texto(QStringLiteral("cbpropclicontato"));
    p.cbpropplpgcod = c->inteiro(QStringLiteral("cbpropplpgcod"));
    p.cbproptccod = c->inteiro(QStringLiteral("cbproptccod"));
    p.cbpropcadpro = c->texto(QStringLiteral("cbpropcadpro")).trimmed();
    p.cbpropcbprocod = c->inteiro(QStringLiteral("cbpropcbprocod"));
    p.cbpropobs = c->texto(QStringLiteral("cbpropobs"));
    p.cbpropobssep = c->texto(QStringLiteral("cbpropobssep"));
    p.cbpropobsnf = c->texto(QStringLiteral("cbpropobsnf"));
    p.cbpropvl = c->decimal(QStringLiteral("cbpropvl"));
    p.cbproppercdesc = c->decimal(QStringLiteral("cbproppercdesc"));
    p.cbpropvlven = c->decimal(QStringLiteral("cbpropvlven"));
    // A null date becomes an invalid QDateTime, which ValoresCabecalho turns back into null on
    // saving.
    p.cbpropdtprog = c->nulo(QStringLiteral("cbpropdtprog")) ? QDateTime() : c->dataHora(QStringLiteral("cbpropdtprog"));
    // every item shows, with 0 stock when its product has no stock row in the company
    auto i = AbrirConsulta(QStringLiteral(
        "select cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, cbpropivlven, prodes, "
        "coalesce(round(cbpropiqtde*uvemult*uvepesoliq,2),0.0) as uvepesoliq, "
        "coalesce(round(cbpropiqtde*uvemult*uvepesobruto,2),0.0) as uvepesobruto, "
        "coalesce(trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)),0) as estqtdedisp "
        "from cbpropi join pro on cbpropiprocod = procod "
        "left join lateral (select * from uve where uveprocod = procod and uvetipo = 'P' order by uvecod limit 1) u on true "
        "left join est on procod = estprocod and estempparcod = :0 "
        "where cbpropicbpropcod = :1 order by prodes, cbpropiprocod"),
        {EmpresaAtual, cbpropcod});
    for (; !i->eof(); i->proximo()) {
        ItemProposta it;
        it.procod = i->inteiro(QStringLiteral("cbpropiprocod"));
        it.prodes = i->texto(QStringLiteral("prodes"));
        // The stored price is shown; opening a proposal doesn't call f_preco.
        it.vl = i->decimal(QStringLiteral("cbpropivl"));
        it.qtde = i->decimal(QStringLiteral("cbpropiqtde"));
        it.percdesc = i->decimal(QStringLiteral("cbpropipercdesc"));
        it.vlven = i->decimal(QStringLiteral("cbpropivlven"));
        it.estdisp = i->decimal(QStringLiteral("estqtdedisp"));
        it.pesoliq = i->decimal(QStringLiteral("uvepesoliq"));
        it.pesobruto = i->decimal(QStringLiteral("uvepesobruto"));
        p.itens << it;
    }
    return p;
}

// Inserts when the code is 0 or less and updates otherwise. The checks come before the
// transaction, so a refused proposal writes nothing, and p is replaced at the end, after the
// transaction has run.
void Gravar(PropostaCesta &p)
{
    if (p.itens.isEmpty()) throw Excecao(kPropostaSemItens);
    const QString semPreco = CriticaPreco(p.itens);
    if (!semPreco.isEmpty())
        throw Excecao(QStringLiteral("Crítica: \r\n") + semPreco
                      + QStringLiteral("\r\nNão é possível continuar! Retire o item da proposta ou precifique-o."));
    ValidarCabecalho(p);
    // A quantity of 0.5 has whole part 0 and is refused. This also keeps the divisor of the
    // rounding spread above zero.
    for (const ItemProposta &i : p.itens)
        if (i.qtde.parteInteira() <= 0) throw Excecao(QStringLiteral("Informe a Qtde que compoe o produto"));

    // The work is done on a copy, so p keeps what the user entered if a statement fails.
    PropostaCesta g = p;
    // The total is recalculated, but the sale value and the discount are taken as the caller set
    // them; CalcularTotais or the window must have brought them up to date.
    g.cbpropvl = TotalItens(g.itens);
    for (ItemProposta &i : g.itens) {
        // The fraction is cut before saving, so the stored quantities are the ones TotalItens
        // counted.
        i.qtde = Decimal(i.qtde.parteInteira());
        // The header's discount replaces whatever percentage the item carried.
        i.percdesc = g.cbproppercdesc;
        i.vlven = ValorVendaItem(i.vl, i.percdesc);
    }
    const int funcionario = FuncionarioUsuarioLogado();
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        QVariantList v = ValoresCabecalho(g);
        if (g.cbpropcod <= 0) {
            // A sequence number isn't given back on a rollback, so a failed insert leaves a gap in
            // the codes.
            g.cbpropcod = ValorInteiro(SelecionarValor(QStringLiteral("select nextval ('cbprop_cbpropcod_seq')")));
            QStringList colunas, marcas;
            for (const char *c : kColunasCabecalho) colunas << QString::fromLatin1(c);
            colunas << QStringLiteral("cbpropcod") << QStringLiteral("cbpropcadusuparcod") << QStringLiteral("cbpropacao");
            // These three values follow the 22 header values in the order of the three column
            // names just added, filling marks :22 to :24. The time and the status 'P' are written
            // in the statement and have no mark.
            v << g.cbpropcod << Codigo(funcionario) << kAcaoInsercao;
            for (int k = 0; k < v.size(); ++k) marcas << QStringLiteral(":%1").arg(k);
            ExecutarComando(QStringLiteral("insert into cbprop (%1, cbpropcadhorario, cbpropsta) values (%2, now(), 'P')")
                                .arg(colunas.join(u','), marcas.join(u',')),
                            QVariant(v));
        } else {
            // the row stays locked until the commit: an approval committed meanwhile refuses the
            // save, one begun after it waits for it
            auto s = AbrirConsulta(QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 for update"), g.cbpropcod);
            if (s->eof()) throw Excecao(QStringLiteral("Proposta não encontrada. Ela foi excluída por outro usuário."));
            // Tested after the lock is held, so the status can't change between this test and the
            // update.
            if (s->texto(QStringLiteral("cbpropsta")).trimmed() == QLatin1String("A")) throw Excecao(kPropostaAprovadaNaoAltera);
            QStringList sets;
            int k = 0;
            for (const char *c : kColunasCabecalho) sets << QStringLiteral("%1 = :%2").arg(QString::fromLatin1(c)).arg(k++);
            // After the loop k is 22, the first free mark, and these three values take :22, :23
            // and :24 in the order the statement uses them. The status isn't among the columns
            // set, so an update leaves it as it was.
            v << Codigo(funcionario) << kAcaoAlteracao << g.cbpropcod;
            ExecutarComando(QStringLiteral("update cbprop set %1, cbpropaltusuparcod = :%2, cbpropalthorario = now(), cbpropacao = :%3 "
                                           "where cbpropcod = :%4")
                                .arg(sets.join(QStringLiteral(", ")))
                                .arg(k)
                                .arg(k + 1)
                                .arg(k + 2),
                            QVariant(v));
        }
        // The items are replaced as a whole, so one removed on the window disappears without any
        // comparison; for a new proposal this deletes nothing.
        ExecutarComando(QStringLiteral("delete from cbpropi where cbpropicbpropcod = :0"), g.cbpropcod);
        for (const ItemProposta &i : g.itens)
            ExecutarComando(QStringLiteral("insert into cbpropi (cbpropicbpropcod, cbpropiprocod, cbpropivl, cbpropiqtde, cbpropipercdesc, "
                                           "cbpropivlven) values (:0, :1, :2, :3, :4, :5)"),
                            {g.cbpropcod, i.procod, Dec(i.vl), Dec(i.qtde), Dec(i.percdesc), Dec(i.vlven)});
        // the rounding spread: one item takes the difference between the sale value and the
        // items' sum, so that they add up to it
        Decimal soma;
        for (const ItemProposta &i : g.itens) soma += i.vlven * i.qtde;
        // With 4 units at 10.00 and 5.25% off, the header sells for 37.90 but the items sum to 4 x
        // 9.50 = 38.00, a difference of -0.10.
        const Decimal diferenca = g.cbpropvlven - soma;
        if (!diferenca.ehZero()) {
            const int k = ItemArredondamento(g.itens, diferenca);
            // In that example the item takes -0.10 / 4 = -0.025 and is stored at 9.475, which
            // gives 37.90 again. When the division isn't exact, six places keep the remainder
            // tiny: 0.05 over 3 becomes 0.016667, or 0.050001 in total.
            const Decimal acrescimo = (diferenca / g.itens[k].qtde).arredondadoPar(6);
            ExecutarComando(QStringLiteral("update cbpropi set cbpropivlven = cbpropivlven + cast(:0 as numeric) "
                                           "where cbpropicbpropcod = :1 and cbpropiprocod = :2"),
                            {Dec(acrescimo), g.cbpropcod, g.itens[k].procod});
        }
    });
    // Reloading gives the caller the new code, the stored status and the item price changed by the
    // spread, none of which p had.
    p = Abrir(g.cbpropcod);
}

// An already deleted proposal is accepted silently, while an approved one throws. The row lock
// makes a concurrent approval wait, or be seen here if it was committed first.
void Excluir(int cbpropcod)
{
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        auto s = AbrirConsulta(QStringLiteral("select cbpropsta from cbprop where cbpropcod = :0 for update"), cbpropcod);
        if (s->eof()) return;
        if (s->texto(QStringLiteral("cbpropsta")).trimmed() == QLatin1String("A")) throw Excecao(kPropostaAprovadaNaoExclui);
        // The items go before the header, so no item is left pointing at a deleted proposal.
        ExecutarComando(QStringLiteral("delete from cbpropi where cbpropicbpropcod=:0"), cbpropcod);
        ExecutarComando(QStringLiteral("delete from cbprop where cbpropcod=:0"), cbpropcod);
    });
}

bool EnviadaProducao(int cbpropcod)
{
    // A proposal not yet saved has no code and answers false without a query. Orders with opsta
    // 'EX' don't count.
    return cbpropcod > 0 && ExisteRegistro(QStringLiteral("select opcbpropcod from op where opcbpropcod=:0 and opsta <> 'EX' "), cbpropcod);
}

// Turns a reference basket into priced proposal items. A product without a stock row in the
// company or a sold 'P' packaging is left out by the inner joins, while one without a price keeps
// its row. Discount and sale price aren't filled here; Gravar sets both.
QList<ItemProposta> ItensCestaReferencia(int cbprocod, const TCondicoesProposta &c)
{
    // each value's mark is taken in the order of the text (one statement each)
    QVariantList v;
    QString sql = QStringLiteral("select cbiitemprocod, cbiqtde, preco.vlven, prodes, "
                                 "trunc((estqtde-estqtderes-estqtdebloq-estqtdepend-estqtdediverg)/nullif(uvemult,0)) as estqtdedisp "
                                 "from cbi join pro on cbiitemprocod = procod "
                                 "join est on procod = estprocod and estempparcod = ");
    sql += ParametroSQL(v, c.empresa);
    sql += QStringLiteral(" join uve on cbiitemprocod = uveprocod and uvedispven = 'S' and uvetipo = 'P' ");
    // Has to come after the join on uve, since the price is looked up with that row's uvecod.
    sql += JuncaoPrecoProposta(c, QStringLiteral("cbiitemprocod"), QStringLiteral("uvecod"), v);
    sql += QStringLiteral("where cbicbprocod = ");
    sql += ParametroSQL(v, cbprocod);
    sql += QStringLiteral(" order by prodes");
    auto q = AbrirConsulta(sql, QVariant(v));
    QList<ItemProposta> itens;
    for (; !q->eof(); q->proximo()) {
        ItemProposta i;
        i.procod = q->inteiro(QStringLiteral("cbiitemprocod"));
        i.prodes = q->texto(QStringLiteral("prodes"));
        i.vl = q->decimal(QStringLiteral("vlven"));
        i.qtde = q->decimal(QStringLiteral("cbiqtde"));
        i.estdisp = q->decimal(QStringLiteral("estqtdedisp"));
        itens << i;
    }
    return itens;
}

} // namespace ServicoProposta
