// The product save service on the real database: codes, stock rows in every company,
// reduced descriptions, barcodes, refusals that write nothing, deletion rules and two
// workstations saving the same code or description.
#include "registers/products/records/ServicoProduto.h"

#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "registers/products/OutraEstacao.h"
#include "support/BancoTeste.h"

#include <memory>

namespace {

class ServicoProdutoTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        for (int emp : {9501, 9502, 9503}) {
            ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA ' || :0) on conflict do nothing"), emp);
            ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), emp);
        }
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (9501) on conflict do nothing"));
        ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim = 'N', confgerarcodbarauto = 'N' where confempparcod = 9501"));
        EmpresaAtual = 9501;
        ParceiroUsuarioLogado = 9501;
    }

    static Produto produto(const QString &descricao, int codigo = 0)
    {
        Produto p;
        p.procod = codigo;
        p.prodes = descricao;
        p.proncm = QStringLiteral("10063021");
        p.prodeppcod = 1;
        p.promarcascod = 1;
        EmbalagemProduto e;
        e.uvedes = QStringLiteral("FARDO");
        p.embalagens << e;
        FornecedorProduto f;
        f.fpeforparcod = 9502;
        p.fornecedores << f;
        p.estoque.estappcod = 1;
        return p;
    }

    static int contar(const QString &sql, const QVariant &arg) { return Contar(sql, arg); }
};

TEST_F(ServicoProdutoTest, NovoProdutoTemEstoqueEmCadaEmpresaEDescricaoReduzida)
{
    Produto p = produto(QStringLiteral("  DETERGENTE LIQUIDO NEUTRO 500ML CAIXA  "));
    ServicoProduto::Salvar(p);
    ASSERT_GT(p.procod, 0);
    EXPECT_GT(p.embalagens[0].uvecod, 0);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0"), p.procod), Contar(QStringLiteral("select count(*) from emp")));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodesreduzida from pro where procod = :0"), p.procod)),
              QStringLiteral("DETERGENTE LIQUID"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select estgenero from est where estprocod = :0 and estempparcod = 9501"), p.procod)),
              QStringLiteral("10"));

    // a company added later gets its row at the next save; the rows of the others stay as they are
    ExecutarComando(QStringLiteral("update est set estqtde = 7 where estprocod = :0 and estempparcod = 9502"), p.procod);
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (9504, 'EMPRESA 9504') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into emp (empparcod) values (9504) on conflict do nothing"));
    ServicoProduto::Salvar(p);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0 and estempparcod = 9504"), p.procod), 1);
    EXPECT_EQ(contar(QStringLiteral("select cast(estqtde as integer) from est where estprocod = :0 and estempparcod = 9502"), p.procod), 7);
}

TEST_F(ServicoProdutoTest, CodigoNovoComDigitosVerificadoresECodigosLivres)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_dv_qim = 'S' where confempparcod = 9501"));
    SelecionarValor(QStringLiteral("select setval('seq_pro', 40)"));
    Produto p = produto(QStringLiteral("PRODUTO COM DIGITO"));
    ServicoProduto::Salvar(p);
    EXPECT_EQ(p.procod, 4189);

    // free codes: below the sequence, used neither by a product nor by a stock row
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) values (9502, 39) on conflict do nothing"));
    const QList<int> livres = ServicoProduto::CodigosLivres(1000);
    EXPECT_FALSE(livres.contains(39));
    EXPECT_FALSE(livres.contains(4189));
    ASSERT_FALSE(livres.isEmpty());
    EXPECT_TRUE(std::is_sorted(livres.rbegin(), livres.rend()));
}

TEST_F(ServicoProdutoTest, RecusasNaoGravamNada)
{
    Produto existente = produto(QStringLiteral("OLEO DE SOJA 900ML"), 70001);
    ServicoProduto::Salvar(existente);

    struct Caso {
        const char *nome;
        std::function<void(Produto &)> alterar;
        QString mensagem;
    } casos[] = {
        {"codigo em uso", [](Produto &p) { p.procod = 70001; },
         QStringLiteral("Este Código de produto já está sendo utilizado: 'OLEO DE SOJA 900ML'\r\nCaso seja necessário este código pode "
                        "ser deixado em branco para que o sistema preencha automaticamente.")},
        {"descricao repetida", [](Produto &p) { p.prodes = QStringLiteral(" OLEO DE SOJA 900ML "); },
         QStringLiteral("A Descrição: 'OLEO DE SOJA 900ML' já está sendo utilizada no produto: 70001")},
        {"sem embalagem", [](Produto &p) { p.embalagens.clear(); }, QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto.")},
        {"sem principal", [](Produto &p) { p.embalagens[0].uvetipo = QStringLiteral("A"); },
         QStringLiteral("É necessário pelo menos uma embalagem principal.")},
        {"sem fornecedor", [](Produto &p) { p.fornecedores.clear(); }, QStringLiteral("Informe pelo menos um fornecedor para este produto.")},
        {"sem aplicacao", [](Produto &p) { p.estoque.estappcod = 0; }, QStringLiteral("Informe a aplicação do produto.")},
        {"minimo acima do ponto", [](Produto &p) { p.estoque.estqtdemin = 5; },
         QStringLiteral("Qtde. de ponto de pedido deve ser maior ou igual a qtde. de estoque mínimo!")},
    };
    for (const auto &c : casos) {
        Produto p = produto(QStringLiteral("PRODUTO RECUSADO"), 70002);
        c.alterar(p);
        const int antes = Contar(QStringLiteral("select count(*) from uve"));
        try {
            ServicoProduto::Salvar(p);
            ADD_FAILURE() << c.nome;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem) << c.nome;
        }
        EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = 70002 or prodes = 'PRODUTO RECUSADO'"), {}), 0) << c.nome;
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve")), antes) << c.nome;
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = 70001"))), QStringLiteral("OLEO DE SOJA 900ML"));
    }
}

TEST_F(ServicoProdutoTest, ExclusaoVerificaUsoEApagaTudoDoProduto)
{
    struct Caso {
        int codigo;
        QString uso;
        QString mensagem;
    } casos[] = {
        {70101, QStringLiteral("insert into pci (pciprocod) values (70101)"), QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!")},
        {70102, QStringLiteral("insert into nf (nfcod) values (70102); insert into nfi (nfinfcod, nfiprocod) values (70102, 70102)"),
         QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Notas Fiscais!")},
        {70103, QStringLiteral("insert into pv (pvcod) values (70103); insert into pvi (pvipvcod, pvipvempparcod, pviprocod, pviuvecod) values (70103, 9501, 70103, 1)"),
         QStringLiteral("Exclusão Rejeitada. Produto está sendo utilizado em Pedidos!")},
    };
    for (const auto &c : casos) {
        Produto p = produto(QStringLiteral("PRODUTO EM USO %1").arg(c.codigo), c.codigo);
        ServicoProduto::Salvar(p);
        for (const QString &sql : c.uso.split(QStringLiteral("; "))) ExecutarComando(sql);
        try {
            ServicoProduto::Excluir(c.codigo);
            ADD_FAILURE() << c.codigo;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0"), c.codigo), 1);
        EXPECT_GT(contar(QStringLiteral("select count(*) from est where estprocod = :0"), c.codigo), 0);
    }

    Produto livre = produto(QStringLiteral("PRODUTO SEM USO"), 70110);
    livre.codigosBarras << QStringLiteral("7890000701101");
    ServicoProduto::Salvar(livre);
    ExecutarComando(QStringLiteral("insert into lote (loteprocod, lotepartida, lotedtfab, lotedes) values (70110, 'L1', current_date, 'L1')"));
    ExecutarComando(QStringLiteral("insert into procorte (procorteprincprocod, procorteitemprocod) values (70110, 70001)"));
    ExecutarComando(QStringLiteral("insert into proconvert (proconvertprocod, proconvertmpprocod) values (70110, 70001)"));
    ServicoProduto::Excluir(70110);
    for (const char *t : {"pro where procod", "est where estprocod", "uve where uveprocod", "fpe where fpeprocod", "cb where cbprocod",
                          "lote where loteprocod", "procorte where procorteprincprocod", "proconvert where proconvertprocod"})
        EXPECT_EQ(contar(QStringLiteral("select count(*) from %1 = :0").arg(QLatin1String(t)), 70110), 0) << t;
}

TEST_F(ServicoProdutoTest, CodigosDeBarrasGeradosValidosEDistintos)
{
    const QString cb = ValorTexto(SelecionarValor(QStringLiteral("select f_gerar_codbar('0004200007','EAN13')")));
    ASSERT_EQ(cb.size(), 13);
    int soma = 0;
    for (int i = 0; i < 12; ++i) soma += cb.at(i).digitValue() * (i % 2 ? 3 : 1);
    EXPECT_EQ((10 - soma % 10) % 10, cb.at(12).digitValue());

    // another product without barcode, filled after the save commits, not inside it
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (70200, 'SEM CODIGO DE BARRAS') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uveprocod, uvecod, uvedes) values (70200, nextval('uve_uvecod_seq'), 'UN')"));
    ExecutarComando(QStringLiteral("update conf set confgerarcodbarauto = 'S' where confempparcod = 9501"));
    Produto longo = produto(QStringLiteral("CODIGO LONGO"), 123456);
    Produto curto = produto(QStringLiteral("CODIGO CURTO"), 12345);
    Produto comCodigo = produto(QStringLiteral("COM CODIGO"), 70201);
    comCodigo.embalagens[0].uvecodbar = QStringLiteral("7891234567895");
    ServicoProduto::Salvar(longo);
    ServicoProduto::Salvar(curto);
    ServicoProduto::Salvar(comCodigo);
    const QString a = ValorTexto(SelecionarValor(QStringLiteral("select uvecodbar from uve where uveprocod = 123456")));
    const QString b = ValorTexto(SelecionarValor(QStringLiteral("select uvecodbar from uve where uveprocod = 12345")));
    EXPECT_EQ(a.size(), 13);
    EXPECT_EQ(b.size(), 13);
    EXPECT_NE(a, b);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select uvecodbar from uve where uveprocod = 70201"))), QStringLiteral("7891234567895"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select uve_cod_barras from uve where uveprocod = 12345"))), b);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select length(uvecodbar) from uve where uveprocod = 70200"))), QStringLiteral("13"));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from (select uvecodbar from uve where uvecodbar is not null group by 1 having count(*) > 1) d")), 0);

    // a barcode used by another product is refused
    Produto repetido = produto(QStringLiteral("CODIGO REPETIDO"), 70202);
    repetido.embalagens[0].uvecodbar = QStringLiteral("7891234567895");
    try {
        ServicoProduto::Salvar(repetido);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Este Código de Barras esta sendo usado no produto: 70201 COM CODIGO na embalagem: FARDO"));
    }
    ExecutarComando(QStringLiteral("update conf set confgerarcodbarauto = 'N' where confempparcod = 9501"));
}

TEST_F(ServicoProdutoTest, DuasEstacoesSalvamOMesmoCodigoOuDescricao)
{
    const struct {
        int codigo;
        QString trava, insercao, mensagem;
    } casos[] = {
        {70301, QStringLiteral("select pg_advisory_xact_lock(17101, hashtext('70301'))"),
         QStringLiteral("insert into pro (procod, prodes) values (70301, 'OUTRA ESTACAO 1')"),
         QStringLiteral("Este Código de produto já está sendo utilizado: 'OUTRA ESTACAO 1'")},
        {70302, QStringLiteral("select pg_advisory_xact_lock(17102, hashtext('DESCRICAO DISPUTADA'))"),
         QStringLiteral("insert into pro (procod, prodes) values (70399, 'DESCRICAO DISPUTADA')"),
         QStringLiteral("A Descrição: 'DESCRICAO DISPUTADA' já está sendo utilizada no produto: 70399")},
    };
    for (const auto &c : casos) {
        OutraEstacao outra({c.trava, c.insercao});
        ASSERT_TRUE(outra.pronta());
        Produto p = produto(QStringLiteral("DESCRICAO DISPUTADA"), c.codigo);
        if (c.codigo == 70301) p.prodes = QStringLiteral("MINHA ESTACAO");
        try {
            ServicoProduto::Salvar(p);
            ADD_FAILURE() << c.codigo;
        } catch (const Excecao &e) {
            EXPECT_TRUE(e.mensagem().startsWith(c.mensagem)) << e.mensagem().toStdString();
        }
        EXPECT_TRUE(outra.terminar());
        // what this workstation typed was not written: the other's row alone exists
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from pro where procod = :0 or prodes in ('MINHA ESTACAO', 'DESCRICAO DISPUTADA')"),
                         c.codigo), 1);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from uve where uvedes = 'FARDO' and uveprocod = :0"), c.codigo), 0);
    }
}

// A further barcode another product owns is refused and the save writes nothing; when two
// stations add the same new barcode, the second waits for the first and is refused.
TEST_F(ServicoProdutoTest, CodigoDeBarrasAdicionalDeOutroProdutoRecusado)
{
    Produto dono = produto(QStringLiteral("DONO DO CODIGO ADICIONAL"), 70310);
    dono.codigosBarras << QStringLiteral("7890000703101");
    ServicoProduto::Salvar(dono);
    const struct {
        int codigo;
        QString barras;
        QStringList outraEstacao;   // empty: the owner is already committed
        QString mensagem;
    } casos[] = {
        {70311, QStringLiteral("7890000703101"), {},
         QStringLiteral("Este Código de Barras esta sendo usado no produto: 70310 DONO DO CODIGO ADICIONAL")},
        {70312, QStringLiteral("7890000703202"),
         {QStringLiteral("select pg_advisory_xact_lock(17105, hashtext('7890000703202'))"),
          QStringLiteral("insert into pro (procod, prodes) values (70319, 'PRIMEIRA ESTACAO')"),
          QStringLiteral("insert into cb (cbcod, cbprocod, cbtcbdes) values ('7890000703202', 70319, 'EAN13')")},
         QStringLiteral("Este Código de Barras esta sendo usado no produto: 70319 PRIMEIRA ESTACAO")},
    };
    for (const auto &c : casos) {
        std::unique_ptr<OutraEstacao> outra;
        if (!c.outraEstacao.isEmpty()) {
            outra = std::make_unique<OutraEstacao>(c.outraEstacao);
            ASSERT_TRUE(outra->pronta());
        }
        Produto p = produto(QStringLiteral("SEGUNDO COM O CODIGO %1").arg(c.codigo), c.codigo);
        p.codigosBarras << c.barras;
        try {
            ServicoProduto::Salvar(p);
            ADD_FAILURE() << c.codigo;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), c.mensagem);
        }
        if (outra) { EXPECT_TRUE(outra->terminar()); }
        EXPECT_EQ(contar(QStringLiteral("select count(*) from pro where procod = :0"), c.codigo), 0);
        EXPECT_EQ(contar(QStringLiteral("select count(*) from cb where cbcod = :0"), c.barras), 1);
        EXPECT_EQ(contar(QStringLiteral("select count(*) from cb where cbprocod = :0"), c.codigo), 0);
    }
    // the owner saved again keeps its code
    ServicoProduto::Salvar(dono);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from cb where cbprocod = :0"), 70310), 1);
}

// The others' missing reduced descriptions are filled by a save whether or not barcodes are
// generated.
TEST_F(ServicoProdutoTest, DescricoesReduzidasDosOutrosPreenchidasEmTodaGravacao)
{
    for (const char *gerar : {"N", "S"}) {
        ExecutarComando(QStringLiteral("update conf set confgerarcodbarauto = :0 where confempparcod = 9501"), QString::fromLatin1(gerar));
        const int outro = QString::fromLatin1(gerar) == QLatin1String("N") ? 70320 : 70321;
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (:0, 'RED' || :0 || ' OUTRO SEM REDUZIDA')"), outro);
        Produto p = produto(QStringLiteral("PRODUTO QUE DISPARA %1").arg(outro), outro + 10);
        ServicoProduto::Salvar(p);
        EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select prodesreduzida from pro where procod = :0"), outro)),
                  QStringLiteral("RED%1 OUTRO SE").arg(outro)) << gerar;
    }
    ExecutarComando(QStringLiteral("update conf set confgerarcodbarauto = 'N' where confempparcod = 9501"));
}

// A batch of the others' reduced descriptions: of two products whose first 17 characters are
// the same free text only the lowest code gets it, one whose text another product has stays
// empty, and the batch never fails on the unique index.
TEST_F(ServicoProdutoTest, LoteDeDescricoesReduzidasSemRepetir)
{
    ExecutarComando(QStringLiteral("update pro set prodesreduzida = 'P' || procod where prodesreduzida is null"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, prodesreduzida) values (70330, 'TEXTO JA TOMADO X', 'TEXTO JA TOMADO X')"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes) values (70331, 'MESMO COMECO LIVRE A'), (70332, 'MESMO COMECO LIVRE B'), "
                                   "(70333, 'TEXTO JA TOMADO X 2')"));
    EXPECT_EQ(ServicoProduto::PreencherDescricoesReduzidas(ServicoProduto::LotePendentesPorGravacao), 1);
    const auto reduzida = [](int procod) { return SelecionarValor(QStringLiteral("select prodesreduzida from pro where procod = :0"), procod); };
    EXPECT_EQ(ValorTexto(reduzida(70331)), QStringLiteral("MESMO COMECO LIVR"));
    EXPECT_TRUE(ValorTexto(reduzida(70332)).isEmpty());
    EXPECT_TRUE(ValorTexto(reduzida(70333)).isEmpty());
    EXPECT_EQ(ServicoProduto::PreencherDescricoesReduzidas(ServicoProduto::LotePendentesPorGravacao), 0);
}

} // namespace
