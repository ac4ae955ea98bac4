// Counting with the barcode collector: only principal packagings count, whole quantities,
// a count without lines is only cancelled, an open count is found again.
#include "InventarioTeste.h"

#include "stock/collector/ContagemColetor.h"

namespace {

class ContagemColetorTest : public InventarioTeste {
protected:
    void SetUp() override
    {
        InventarioTeste::SetUp();
        ExecutarComando(QStringLiteral("delete from contagemi"));
        ExecutarComando(QStringLiteral("delete from contagem"));
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uveun, uvemult, uvedispven, uvetipo, uvecodbar) "
                                       "values (720012, 72001, 'FARDO', 'FD', 12, 'S', 'S', '7890072001012')"));
    }
};

TEST_F(ContagemColetorTest, QuantidadeInteiraOuZero)
{
    struct Caso {
        const char *texto;
        int esperado;
    };
    for (const Caso &c : {Caso{"3", 3}, Caso{"1,5", 0}, Caso{"", 0}, Caso{" 12 ", 12}, Caso{"1a", 0}})
        EXPECT_EQ(QuantidadeColetor(QString::fromLatin1(c.texto)), c.esperado) << c.texto;
}

TEST_F(ContagemColetorTest, LeiturasGravadasEContagemRetomada)
{
    EXPECT_FALSE(LerProdutoColetor(QStringLiteral("7890072001012")).has_value());   // not the principal packaging
    const auto p = LerProdutoColetor(QStringLiteral("78972001"));
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->descricao, QStringLiteral("ARROZ"));
    EXPECT_EQ(p->multiplicador, QStringLiteral("1"));
    const int n = IniciarContagemColetor(Empresa, Funcionario, this);
    EXPECT_EQ(LerContagemColetorAberta(Funcionario).numero, n);
    EXPECT_FALSE(FinalizarContagemColetor(n, this));   // no lines: only the cancel question
    GravarLeituraColetor(n, QStringLiteral("78972001"), *p, QStringLiteral("1,5"), this);
    GravarLeituraColetor(n, QStringLiteral("78972001"), *p, QStringLiteral("4"), this);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select string_agg(contagiqtde || '/' || contagiuvemult::int, ',' order by contagiqtde) "
                                                        "from contagemi where contagicontagcod = :0"), n)),
              QStringLiteral("0/1,4/1"));
    // another run of the same user finds the count again, with its lines
    EXPECT_EQ(LerContagemColetorAberta(Funcionario).itens, 2);
    EXPECT_TRUE(FinalizarContagemColetor(n, this));
    EXPECT_EQ(LerContagemColetorAberta(Funcionario).numero, 0);
    const int cancelada = IniciarContagemColetor(Empresa, Funcionario, this);
    CancelarContagemColetor(cancelada, this);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from contagem")), 1);
}

} // namespace
