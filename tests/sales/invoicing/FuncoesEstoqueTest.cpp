#include "FaturamentoTeste.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

class FuncoesEstoqueTest : public BaseFaturamento {};

// Each stock function moves its own balance in base units and writes its movement; a
// fiscal-only operation ("C") moves nothing.
TEST_F(FuncoesEstoqueTest, CadaFuncaoMoveOSeuSaldo)
{
    const struct {
        const char *sql;
        const char *saldo;
        int esperado;
    } casos[] = {
        {"select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 12, 'S', 'A', 2, 'T', 'H', 1, 903, 901, 9001, 'NF')",
         "select estqtde from est where estempparcod = 900 and estprocod = 9002", 476},
        {"select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'A', 6, 'T', 'H', 1, 903)",
         "select estqtde from est where estempparcod = 900 and estprocod = 9002", 482},
        {"select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'S', 'C', 6, 'T', 'H', 1, 903)",
         "select estqtde from est where estempparcod = 900 and estprocod = 9002", 482},
        {"select f_insert_estpendmv(900, 9002, 9021, 'UN', 'UN', 10, 'E', 'A', 3, 'T', 'H', 1, 903)",
         "select estqtdepend from est where estempparcod = 900 and estprocod = 9002", 30},
        {"select f_insert_estreprocessomv(900, 9002, 9021, 'UN', 'UN', 1, 'E', 'A', 4, 'T', 'H', 1, 903)",
         "select estqtdereprocesso from est where estempparcod = 900 and estprocod = 9002", 4},
        {"select f_insert_estlotemv(900, 9001, 9012, 'FD', 'FD', 10, 9001, 'S', 'A', 5, 'T', 'H', 1, 903)",
         "select estloteqtde from estlote where estloteempparcod = 900 and estlotelotecod = 9001", 850},
        {"select f_insert_estlotependmv(900, 9001, 9012, 'FD', 'FD', 10, 9001, 'E', 'A', 1, 'T', 'H', 1, 903)",
         "select estloteqtdepend from estlote where estloteempparcod = 900 and estlotelotecod = 9001", 10},
    };
    for (const auto &c : casos) {
        ExecutarComando(QString::fromLatin1(c.sql));
        EXPECT_EQ(Contar(QString::fromLatin1(c.saldo)), c.esperado) << c.sql;
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estmv")), 4);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from estlotemv")), 2);
    EXPECT_THROW(ExecutarComando(QStringLiteral("select f_insert_estmv(900, 9002, 9021, 'UN', 'UN', 1, 'X', 'A', 1, 'T', 'H', 1, 903)")),
                 Excecao);
}

// Batches serve earliest validity first, leave expired ones, and the pending quantity out.
TEST_F(FuncoesEstoqueTest, ApontarLoteEBloqueada)
{
    ExecutarComando(QStringLiteral("update estlote set estloteqtdepend = 5 where estlotelotecod = 9002"));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral(
                  "select string_agg(faplotepartida || '=' || faploteqtdeate::numeric(10,0), ',' order by faplotedtvenc) "
                  "from f_apontar_lote(900, 9001, 25)"))),
              QStringLiteral("CEDO=10,TARDE=15"));
    ExecutarComando(QStringLiteral("select f_tratar_bloqueada(900)"));
    EXPECT_EQ(Contar(QStringLiteral("select estqtdebloq from est where estempparcod = 900 and estprocod = 9001")), 85);
}

} // namespace
