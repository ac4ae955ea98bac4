// The invoices a CT-e carries: every linked invoice is read back (with or without its NF-e
// record), a save never drops a link the user did not remove, the goods value is the sum of
// the invoices linked, and the XML names by number an invoice without a key.
#include "CTeTeste.h"

#include "edocs/cte/EscritorCTe.h"
#include "edocs/cte/RegistroCTe.h"

namespace {

class NotasLigadasCTeTest : public CTeTeste {
protected:
    void SetUp() override
    {
        CTeTeste::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    void TearDown() override
    {
        UsuarioLogado.clear();
        CTeTeste::TearDown();
    }
    // An invoice of the company to the customer with no NF-e record (a management invoice),
    // whose internal code is not its number.
    int notaSemNFe(int numero)
    {
        ExecutarComando(QStringLiteral("select nextval('nf_nfcod_seq') from generate_series(1, 7)"));
        const int nfcod = InserirNota(EmpresaNormal, Cliente, numero, {ItemTeste(27101)});
        ExecutarComando(QStringLiteral("delete from nfe where nfenfcod = :0"), nfcod);
        return nfcod;
    }
    static QList<int> ligadas(int ctecod)
    {
        QList<int> r;
        auto q = AbrirConsulta(QStringLiteral("select nfcod from nf where nfctecod = :0 order by nfcod"), ctecod);
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("nfcod"));
        return r;
    }
    static Decimal valorNotas(const QList<int> &notas)
    {
        return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfvl), 0) from nf where nfcod = any(cast(:0 as integer[]))"),
                                            ListaCodigosSQL(notas)));
    }
    static QString mensagemDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return {};
    }
};

TEST_F(NotasLigadasCTeTest, GravarNaoDesligaNotaNaoVistaEValorESomaDasLigadas)
{
    const int autorizada = notaAutorizada(801), semNFe = notaSemNFe(802), nova = notaAutorizada(803), outra = notaAutorizada(804);
    ASSERT_NE(semNFe, 802) << "the fixture's code differs from its number";
    // a CT-e carrying an authorised invoice and one without NF-e record, its goods value wrong
    const int cte = inserirCTe(Decimal(500), {{Decimal(500), QDate(2027, 1, 10)}}, {autorizada, semNFe});
    ExecutarComando(QStringLiteral("update cte set ctevlmerc = 1350 where ctecod = :0"), cte);

    // read back: both invoices listed, the one without NF-e with empty key and protocol
    TDadosCTe c = TRegistroCTe::Abrir(cte);
    ASSERT_EQ(c.notas.size(), 2);
    EXPECT_EQ(c.notas[1].nfcod, semNFe);
    EXPECT_EQ(c.notas[1].nfnum, 802);
    EXPECT_TRUE(c.notas[1].chave.isEmpty());

    struct Caso {
        const char *passo;
        std::function<void(TDadosCTe &)> editar;
        QString mensagem;       // "" saved
        QList<int> ligadasDepois;
    };
    const QList<Caso> casos = {
        // one invoice added: the save keeps the two read and links the third
        {"adiciona", [&](TDadosCTe &d) {
             TRegistroCTe::AdicionarNotas(d, {TNotaCTe{nova, 803, Cliente, EmpresaNormal, QStringLiteral("1"), {}, {}, {}, {}, valorNotas({nova})}});
         },
         QString(), {autorizada, semNFe, nova}},
        // another station links an invoice meanwhile: refused by number and series, nothing moves
        {"ligada por outra estacao", [&](TDadosCTe &) {
             ExecutarComando(QStringLiteral("update nf set nfctecod = :0 where nfcod = :1"), {cte, outra});
         },
         QStringLiteral("A nota 804 série 1 foi ligada a este CT-e depois que ele foi aberto e não está na lista de notas.\r\n"
                        "Abra o CT-e novamente antes de gravar."),
         {autorizada, semNFe, nova, outra}},
        // the invoice without NF-e removed by the user: only it leaves
        {"remove", [&](TDadosCTe &d) { TRegistroCTe::RemoverNota(d, semNFe); }, QString(), {autorizada, nova, outra}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.passo);
        TDadosCTe d = TRegistroCTe::Abrir(cte);
        if (QString::fromLatin1(k.passo) == QLatin1String("ligada por outra estacao")) d = c;   // opened before the other station
        k.editar(d);
        EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(d); }).toStdString(), k.mensagem.toStdString());
        EXPECT_EQ(ligadas(cte), k.ligadasDepois);
        if (k.mensagem.isEmpty()) {
            EXPECT_EQ(d.ctevlmerc, valorNotas(k.ligadasDepois));
            EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select ctevlmerc from cte where ctecod = :0"), cte)), valorNotas(k.ligadasDepois));
        }
        c = TRegistroCTe::Abrir(cte);
    }
    EXPECT_EQ(c.notas.size(), 3);
    EXPECT_EQ(c.ctevlmerc, valorNotas({autorizada, nova, outra}));
}

// An invoice is carried by one CT-e at a time: a save whose grid holds an invoice another CT-e
// not cancelled carries (taken after the picker listed it) is refused by number, series and
// CT-e, and writes nothing (no CT-e, no instalment, no link moved); a cancelled CT-e's invoice
// is taken; an invoice already on the CT-e keeps saving on edit.
TEST_F(NotasLigadasCTeTest, GravarRecusaNotaDeOutroCTe)
{
    const int aberta = notaAutorizada(811), faturada = notaAutorizada(812), cancelada = notaAutorizada(813), propria = notaAutorizada(814);
    const int cteAberto = inserirCTe(Decimal(100), {}, {aberta});
    const int cteFaturado = inserirCTe(Decimal(100), {}, {faturada});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 8121, cteserie = '1' where ctecod = :0"), cteFaturado);
    const int cteCancelado = inserirCTe(Decimal(100), {}, {cancelada});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'EX' where ctecod = :0"), cteCancelado);
    const int editado = inserirCTe(Decimal(100), {{Decimal(100), QDate(2027, 1, 10)}}, {propria});
    auto nota = [](int nfcod) {
        const auto q = AbrirConsulta(QStringLiteral("select nfnum, nfvl from nf where nfcod = :0"), nfcod);
        return TNotaCTe{nfcod, q->inteiro(QStringLiteral("nfnum")), Cliente, EmpresaNormal, QStringLiteral("1"), {}, {}, {}, {},
                        q->decimal(QStringLiteral("nfvl"))};
    };
    auto novo = [&](const QList<int> &notas) {
        TDadosCTe c = TRegistroCTe::Novo(EmpresaNormal);
        c.ctedestparcod = Cliente;
        c.cteopnfcod = OpFrete;
        c.ctedtemi = c.ctedtsai = QDate(2026, 12, 10);
        c.ctevl = Decimal(150);
        c.ctetccod = Cobranca;
        c.parcelas = {TParcelaCTe{1, Cobranca, {}, Decimal(150), QDate(2027, 1, 10)}};
        TRegistroCTe::AplicarGrupoTributacao(c);
        QList<TNotaCTe> r;
        for (int n : notas) r << nota(n);
        TRegistroCTe::AdicionarNotas(c, r);
        return c;
    };
    const QString estado = QStringLiteral("select (select count(*) from cte) || '/' || (select count(*) from cteplpg) || '/' || "
                                          "(select string_agg(nfcod || ':' || coalesce(nfctecod, 0), ',' order by nfcod) from nf)");
    struct Caso {
        const char *nome;
        std::function<TDadosCTe()> dados;
        QString mensagem;   // "" saved
    };
    const QList<Caso> casos = {
        {"new CT-e with an invoice of a CT-e in AA", [&] { return novo({aberta}); },
         QStringLiteral("A nota 811 série 1 já está no CT-e %1 e não pode ser incluída neste CT-e.\r\n"
                        "Remova-a da lista de notas antes de gravar.")
             .arg(cteAberto)},
        {"new CT-e with an invoice of a finished CT-e", [&] { return novo({cancelada, faturada}); },
         QStringLiteral("A nota 812 série 1 já está no CT-e %1 e não pode ser incluída neste CT-e.\r\n"
                        "Remova-a da lista de notas antes de gravar.")
             .arg(cteFaturado)},
        {"edited CT-e taking another CT-e's invoice", [&] {
             TDadosCTe c = TRegistroCTe::Abrir(editado);
             TRegistroCTe::AdicionarNotas(c, {nota(aberta)});
             return c;
         },
         QStringLiteral("A nota 811 série 1 já está no CT-e %1 e não pode ser incluída neste CT-e.\r\n"
                        "Remova-a da lista de notas antes de gravar.")
             .arg(cteAberto)},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        const QString antes = ValorTexto(SelecionarValor(estado));
        TDadosCTe c = k.dados();
        const int codigo = c.ctecod;
        EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(c); }).toStdString(), k.mensagem.toStdString());
        EXPECT_EQ(ValorTexto(SelecionarValor(estado)), antes);
        EXPECT_EQ(c.ctecod, codigo) << "a refused new CT-e keeps no code";
    }

    // a cancelled CT-e's invoice is taken by a new one; the edited CT-e keeps its own
    TDadosCTe c = novo({cancelada});
    EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(c); }), QString());
    EXPECT_EQ(ligadas(c.ctecod), QList<int>{cancelada});
    TDadosCTe e = TRegistroCTe::Abrir(editado);
    e.cteobs = QStringLiteral("EDITADO");
    EXPECT_EQ(mensagemDe([&] { TRegistroCTe::Gravar(e); }), QString());
    EXPECT_EQ(ligadas(editado), QList<int>{propria});
    EXPECT_EQ(ligadas(cteAberto), QList<int>{aberta});
    EXPECT_EQ(ligadas(cteFaturado), QList<int>{faturada});
}

// The XML of a CT-e carrying an invoice without NF-e record names it by number and series.
TEST_F(NotasLigadasCTeTest, XMLRecusaNotaSemChavePeloNumero)
{
    const int semNFe = notaSemNFe(811);
    ASSERT_NE(semNFe, 811);
    const int cte = inserirCTe(Decimal(1000), {}, {notaAutorizada(810), semNFe});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 91, cteserie = '1' where ctecod = :0"), cte);
    auto s = servico();
    EXPECT_EQ(mensagemDe([&] { s->CarregarCTe(cte); }).toStdString(), "A nota 811 série 1 ligada ao CT-e não tem chave de acesso de NF-e.");
    // with its invoice keyed, the XML is built and passes the layout's checks
    ExecutarComando(QStringLiteral("update nf set nfctecod = 0 where nfcod = :0"), semNFe);
    const QByteArray xml = EscreverCTe(s->CarregarCTe(cte));
    EXPECT_EQ(VerificarEstruturaCTe(xml, false), QStringList());
}

// A CT-e whose invoices bill no item has no predominant product: the XML names the invoice and
// says it has no items, instead of a layout path; with an item it is built.
TEST_F(NotasLigadasCTeTest, XMLRecusaNotaSemItensPeloNumero)
{
    const int comItens = notaAutorizada(820), semItens = notaAutorizada(821);
    ExecutarComando(QStringLiteral("delete from nfi where nfinfcod = :0"), semItens);
    const int cte = inserirCTe(Decimal(1000), {}, {comItens, semItens});
    ExecutarComando(QStringLiteral("update cte set ctesta = 'FT', ctenum = 92, cteserie = '1' where ctecod = :0"), cte);
    auto s = servico();
    EXPECT_EQ(mensagemDe([&] { s->CarregarCTe(cte); }).toStdString(),
              "A nota 821 série 1 ligada ao CT-e não tem itens: o produto predominante do CT-e vem dos itens das notas.");
    // with that invoice unlinked, the XML is built and passes the layout's checks
    ExecutarComando(QStringLiteral("update nf set nfctecod = 0 where nfcod = :0"), semItens);
    EXPECT_EQ(VerificarEstruturaCTe(EscreverCTe(s->CarregarCTe(cte)), false), QStringList());
}

} // namespace
