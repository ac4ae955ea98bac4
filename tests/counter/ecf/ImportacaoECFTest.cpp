// The import of the printer's SPED and Sintegra files: the fields as the tables keep them, a
// file that lands whole or not at all, the overwrite question, and a month printed on the
// simulated printer read back through its own files.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "counter/ecf/ImportacaoECF.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Checks the import of the printer's SPED and Sintegra files at three levels: single lines parsed
// into table values, small handwritten files saved to the database, and files generated by the
// simulated printer itself. The helpers build lines with a fixed date and serial and write them to
// a temporary folder, from where the import functions read them. Saving is tested as one unit, so
// a bad line must leave earlier data as it was. The question dialogs take their answers from a
// shared queue, which has to be filled before each import that asks.
Decimal DImp(const char *t) { return Decimal::deTexto(QString::fromLatin1(t)); }

// Fifteen characters long, so padding it to 20 adds five trailing spaces.
const QString kSerieImp = QStringLiteral("BE0911AB1234567");

// A Sintegra line: the record, the date 05/01/2011, the serial, then the rest of the line.
QString Sintegra(const char *registro, const QString &resto)
{
    // Fixed columns: 3 for the record, 8 for the date and 20 for the padded serial, so resto
    // begins at the 32nd character. Without the padding every later field would shift.
    return QString::fromLatin1(registro) + QStringLiteral("20110105") + kSerieImp.leftJustified(20) + resto;
}

class ImportacaoECFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The base set-up goes first, before this class adds its own state.
        TesteComBanco::SetUp();
        EmpresaAtual = 1;
        // The responder is one shared instance, so it is cleared on both sides of a test to keep
        // leftover answers from reaching another one.
        RespondedorDialogos::instancia().limpar();
    }
    void TearDown() override { RespondedorDialogos::instancia().limpar(); }
    QString Arquivo(const QString &nome, const QStringList &linhas)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        // EXPECT is used because an ASSERT cannot return from a function that gives back a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Declared after the file and therefore destroyed before it, so the stream flushes its
        // buffer while the file is still open.
        QTextStream out(&f);
        for (const QString &l : linhas) out << l << "\r\n";
        return caminho;
    }
    QTemporaryDir pasta;
};

TEST_F(ImportacaoECFTest, CamposDasLinhasComoAsTabelasGuardam)
{
    struct Caso60A {
        const char *st, *aliquota, *excluido, *isento;
    };
    // The first four characters hold either a rate or a situation: "1700" reads as 17.00, while
    // "I" and "CANC" take the rate 12.00 and set the exempt or the excluded mark. The twelve
    // digits after them have two implied decimals, so 000000012345 is 123.45.
    for (const Caso60A &c : {Caso60A{"1700", "17.00", "N", "N"}, Caso60A{"I   ", "12.00", "N", "S"}, Caso60A{"CANC", "12.00", "S", "N"}}) {
        SCOPED_TRACE(c.st);
        const auto l = LerLinhaSintegra(Sintegra("60A", QString::fromLatin1(c.st) + QStringLiteral("000000012345")));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->tabela, QStringLiteral("sint60a"));
        EXPECT_EQ(l->valores[2].toDate(), QDate(2011, 1, 5));
        EXPECT_EQ(l->valores[3].toString(), kSerieImp.leftJustified(20)) << "the serial is kept as the file has it";
        EXPECT_EQ(l->valores[4].value<Decimal>(), DImp(c.aliquota));
        EXPECT_EQ(l->valores[5].value<Decimal>(), DImp("123.45"));
        EXPECT_EQ(l->valores[6].toString(), QString::fromLatin1(c.excluido));
        EXPECT_EQ(l->valores[7].toString(), QString::fromLatin1(c.isento));
    }
    struct Caso60D {
        const char *base, *aliquota, *icms, *esperado;
    };
    // A tax of zeros in the file is worked out from base and rate, cut to cents and not rounded:
    // 33.33 at 17% is 5.6661 and gives 5.66, and 100.00 at 18% gives 18.00. A tax that is present
    // wins, so 17.00 stays although the sum would give 18.00. A zero base gives zero.
    for (const Caso60D &c : {Caso60D{"0000000000003333", "1700", "0000000000000", "5.66"}, Caso60D{"0000000000010000", "1800", "0000000000000", "18.00"},
                             Caso60D{"0000000000010000", "1800", "0000000001700", "17.00"}, Caso60D{"0000000000000000", "1800", "0000000000000", "0"}}) {
        SCOPED_TRACE(c.base);
        const auto l = LerLinhaSintegra(Sintegra("60D", QStringLiteral("501           ") + QStringLiteral("0000000002000") +
                                                            QStringLiteral("0000000000010000") + QString::fromLatin1(c.base) +
                                                            QString::fromLatin1(c.aliquota) + QString::fromLatin1(c.icms)));
        ASSERT_TRUE(l);
        // The quantity has three implied decimals, unlike the amounts, so 0000000002000 is 2.000.
        EXPECT_EQ(l->valores[5].value<Decimal>(), DImp("2.000"));
        EXPECT_EQ(l->valores[9].value<Decimal>(), DImp(c.esperado));
    }
    // A record type the import does not keep gives no line and no error, whereas a 60M that cannot
    // be read throws. The caller can therefore skip the first and must stop at the second.
    EXPECT_FALSE(LerLinhaSintegra(QStringLiteral("10123456780001950000000000000")));
    EXPECT_THROW(LerLinhaSintegra(Sintegra("60M", QStringLiteral("0X1"))), Excecao);

    const TPeriodoECF periodo = TPeriodoECF::DoMes(1, 2011);
    struct CasoC460 {
        const char *data;
        QVariant esperado;
    };
    // A C460 may come without its date; the value must then be null, not an invalid date.
    for (const CasoC460 &c : {CasoC460{"", QVariant()}, CasoC460{"05012011", QDate(2011, 1, 5)}}) {
        SCOPED_TRACE(c.data);
        TContextoSPED ctx;
        const auto l = LerLinhaSPED(QStringLiteral("|C460|2D|00|000123|%1|10,50|0,00|0,00|00000000000|JOSE|").arg(QString::fromLatin1(c.data)), ctx, periodo,
                                    5102, true);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->valores[8].isNull(), c.esperado.isNull());
        if (!c.esperado.isNull()) {
            EXPECT_EQ(l->valores[8].toDate(), c.esperado.toDate());
        }
        // The table gets the coupon number as an integer, 123, while the context keeps the text
        // with its zeros. The context is how the C470 lines that follow learn which coupon they
        // belong to.
        EXPECT_EQ(l->valores[7].toInt(), 123);
        EXPECT_EQ(l->valores[12].toString(), QString()) << "a CPF of zeros is stored empty";
        EXPECT_EQ(ctx.numeroCupom, QStringLiteral("000123"));
    }
    // Each call takes one field off the front of the string and leaves the bar that opens the
    // next, so the calls must follow the order of the fields.
    QString resto = QStringLiteral("|C405|05012011|1|");
    EXPECT_EQ(ProximoCampoSPED(resto), QStringLiteral("C405"));
    EXPECT_EQ(ProximoCampoSPED(resto), QStringLiteral("05012011"));
    EXPECT_EQ(resto, QStringLiteral("|1|"));
}

TEST_F(ImportacaoECFTest, ArquivoInteiroOuNadaESobrescritaPerguntada)
{
    const TConexaoServico conexao;
    const TPeriodoECF periodo = TPeriodoECF::DoMes(1, 2011);
    // Both header lines are valid, so whatever goes wrong with a file built on them comes from the
    // lines added after.
    const QStringList cabecalho{QStringLiteral("|C400|2D|MP-4000|%1|001|").arg(kSerieImp), QStringLiteral("|C405|05012011|1|7|150|1000,00|200,00|")};
    // a C470 before any C460: the coupon number is empty
    const QString ruim = Arquivo(QStringLiteral("ruim.txt"), cabecalho + QStringList{QStringLiteral("|C470|501|1,000|0,000|UN|10,00|000|5102|17,00|0,00|0,00|")});
    // The exception is caught by hand because its message is checked too; reaching ADD_FAILURE
    // means the bad file was accepted.
    try {
        GravarArquivoSPED(conexao, ruim, periodo, 5102, true, QString());
        ADD_FAILURE() << "the file must be refused";
    } catch (const Excecao &e) {
        EXPECT_TRUE(e.mensagem().startsWith(QStringLiteral("Erro ao escrever dados da impressora na Base de Dados."))) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(ExisteImportacaoSPED(conexao, periodo, kSerieImp));
    // The C405 came before the faulty line and was good in itself, so a count of zero shows that
    // lines already read are not kept when a later one fails.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sped_c405 where sped_c405_dti = '2011-01-01'")), 0);

    const QString bom = Arquivo(QStringLiteral("bom.txt"), cabecalho + QStringList{QStringLiteral("|C460|2D|00|000150|05012011|10,00|0,00|0,00|||"),
                                                                                    QStringLiteral("|C470|501|1,000|0,000|UN|10,00|000|5405|17,00|0,00|0,00|")});
    // The result is the number of lines saved: C400, C405, C460 and C470 make 4.
    EXPECT_EQ(GravarArquivoSPED(conexao, bom, periodo, 5102, true, QString()), 4);
    EXPECT_TRUE(ExisteImportacaoSPED(conexao, periodo, kSerieImp));
    // The 5405 written in the C470 is stored, although 5102 was passed in the call.
    EXPECT_EQ(Contar(QStringLiteral("select sped_c470_cfop from sped_c470 where sped_c470_c460_num_doc = 150 and sped_c470_c405_dt_doc = '2011-01-05'")),
              5405);
    // replacing with a bad file keeps the earlier import
    EXPECT_THROW(GravarArquivoSPED(conexao, ruim, periodo, 5102, true, kSerieImp), Excecao);
    // The bad file has no C460, so the one row found can only be the coupon of the good file.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sped_c460 where sped_c460_dti = '2011-01-01'")), 1);

    // Sintegra: a second import asks; No changes nothing
    const QString sint = Arquivo(QStringLiteral("sint.txt"), {QStringLiteral("10xxxx"), Sintegra("60A", QStringLiteral("1700000000012345"))});
    auto &resp = RespondedorDialogos::instancia();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    ImportarArquivoSintegra(1, 2011, sint, kSerieImp);
    // a 60A alone leaves no 60M to find the import by: give the month its 60M
    const QString sint2 = Arquivo(QStringLiteral("sint2.txt"), {Sintegra("60M", QStringLiteral("0012D000001000009000007001000000000020000000000000100000")),
                                                                 Sintegra("60A", QStringLiteral("1700000000012345"))});
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    ImportarArquivoSintegra(1, 2011, sint2, kSerieImp);
    const int arquivo = ImportacaoSintegraExistente(conexao, periodo, kSerieImp);
    ASSERT_GT(arquivo, 0);
    // Counted by date and not by file, so it takes in the 60A of the first import as well. The
    // later checks compare against this number instead of a fixed one.
    const int antes = Contar(QStringLiteral("select count(*) from sint60a where sint60a_dtemi = '2011-01-05'"));
    resp.limpar();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("Não"));
    ImportarArquivoSintegra(1, 2011, sint2, kSerieImp);
    // The opening question and the overwrite question, with no closing message after "Não".
    EXPECT_EQ(resp.textos().size(), 2);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Tem certeza que deseja sobrescrevê-los?"))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60a where sint60a_dtemi = '2011-01-05'")), antes);
    // The same file id shows that the old import was kept, not removed and written again with
    // equal contents.
    EXPECT_EQ(ImportacaoSintegraExistente(conexao, periodo, kSerieImp), arquivo);
    // Yes replaces that import by a new one
    resp.limpar();
    // Three answers this time: start the import, agree to overwrite, close the final message.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    ImportarArquivoSintegra(1, 2011, sint2, kSerieImp);
    // The old file id must have no 60M left, while the 60A count for the day is unchanged because
    // one row went and one came.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60m where sint60m_arqid = :0"), arquivo), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60a where sint60a_dtemi = '2011-01-05'")), antes);
}

// A file of many batches, two tables mixed: every line lands once, with its own id, the last
// partial batch included; a day that does not exist refuses the file.
TEST_F(ImportacaoECFTest, SintegraDeMuitosLotesLinhaALinha)
{
    const TConexaoServico conexao;
    QStringList linhas;
    int quantos60M = 0;
    for (int i = 1; i <= 1201; ++i) {
        // True for 1, 101, 201 and so on up to 1201, which puts 13 lines of 60M among the 60A
        // lines.
        if (i % 100 == 1) {
            linhas << Sintegra("60M", QStringLiteral("0012D000001000009000007001000000000020000000000000100000"));
            ++quantos60M;
        }
        linhas << Sintegra("60A", QStringLiteral("1700") + QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')));
    }
    const int arquivo = GravarArquivoSintegra(conexao, Arquivo(QStringLiteral("lotes.txt"), linhas), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60a where sint60a_arqid = :0"), arquivo), 1201);
    // Catches ids repeated from one batch to the next, which the plain count would not show.
    EXPECT_EQ(Contar(QStringLiteral("select count(distinct sint60a_id) from sint60a where sint60a_arqid = :0"), arquivo), 1201);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60a where sint60a_arqid = :0 and sint60a_dtemi = '2011-01-05'"), arquivo), 1201);
    // 0.01 + 0.02 + ... + 12.01, in cents
    EXPECT_EQ(Contar(QStringLiteral("select cast(sum(sint60a_totalparcial) * 100 as integer) from sint60a where sint60a_arqid = :0"), arquivo),
              1201 * 1202 / 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60m where sint60m_arqid = :0"), arquivo), quantos60M);

    // Written out by hand because the Sintegra helper always puts a valid date; this one is 30
    // February.
    const QString ruim = Arquivo(QStringLiteral("dia.txt"), {QStringLiteral("60A20110230") + kSerieImp.leftJustified(20) + QStringLiteral("1700000000012345")});
    EXPECT_THROW(GravarArquivoSintegra(conexao, ruim, 0), Excecao);
}

TEST_F(ImportacaoECFTest, CuponsDaImpressoraSimuladaVoltamPelosSeusArquivos)
{
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    QDateTime agora(QDate(2026, 2, 10), QTime(10, 0));
    // The fixed clock dates the coupons 10 February 2026, inside the month requested from the
    // printer below.
    ecf.DefinirRelogio([&agora] { return agora; });
    struct Item {
        const char *codigo, *qtde, *valor;
    };
    // The coupons come to 25.50, 3.75 and 10.00, so the total is 39.25 over 4 items. Product 501
    // is sold on two coupons, leaving 3 different products.
    const std::vector<std::vector<Item>> cupons = {{{"501", "2", "10.00"}, {"502", "1", "5.50"}}, {{"503", "3", "1.25"}}, {{"501", "1", "10.00"}}};
    Decimal total;
    int itens = 0;
    for (const auto &c : cupons) {
        ASSERT_EQ(ecf.AbreCupom(QString()), 1);
        Decimal cupom;
        for (const Item &i : c) {
            ASSERT_EQ(ecf.VendeItem(QString::fromLatin1(i.codigo), QStringLiteral("PRODUTO"), QStringLiteral("01"), QStringLiteral("UN"), DImp(i.qtde),
                                    DImp(i.valor), Decimal()),
                      1);
            // Rounded item by item to cents, so that the coupon's sum is built from the same
            // amounts as its lines.
            cupom += (DImp(i.qtde) * DImp(i.valor)).arredondado(2);
            ++itens;
        }
        ASSERT_EQ(ecf.IniciaFechamentoCupom(QStringLiteral("D"), QStringLiteral("$"), Decimal()), 1);
        // Paying the exact coupon value leaves neither change nor a missing amount. The calls keep
        // the order of a real coupon: open, items, start of closing, payment, end.
        ASSERT_EQ(ecf.EfetuaFormaPagamento(QStringLiteral("Dinheiro"), cupom), 1);
        ASSERT_EQ(ecf.TerminaFechamentoCupom(QString()), 1);
        total += cupom;
    }
    // The reduction closes the day, so it comes after the last coupon and before the files are
    // generated; the day's totals checked below then cover all three coupons.
    ASSERT_EQ(ecf.ReducaoZ(QString(), QString()), 1);
    QString serie;
    ecf.NumeroSerie(serie);

    const QString sped = pasta.filePath(QStringLiteral("sped.txt")), sint = pasta.filePath(QStringLiteral("sint.txt"));
    ASSERT_EQ(ecf.GeraRegistrosSpedCompleto(QString(), sped, QStringLiteral("01/02/2026"), QStringLiteral("28/02/2026"), QStringLiteral("T"),
                                            QStringLiteral("5102"), QStringLiteral(" "), QStringLiteral("00,00"), QStringLiteral("00,00"),
                                            QStringLiteral("Empresa"), QStringLiteral("Municipio")),
              1);
    ASSERT_EQ(ecf.RelatorioSintegraMFD(63, sint, QStringLiteral("2"), QStringLiteral("2026"), QStringLiteral("EMPRESA"), {}, {}, {}, {}, {}, {}, {}, {}, {}),
              1);
    const TConexaoServico conexao;
    const TPeriodoECF periodo = TPeriodoECF::DoMes(2, 2026);
    GravarArquivoSPED(conexao, sped, periodo, 5102, false, QString());
    const int arquivo = GravarArquivoSintegra(conexao, sint, 0);

    // The serial is trimmed for the SPED lookups, but goes as the printer returned it to the
    // Sintegra lookup further down.
    EXPECT_TRUE(ExisteImportacaoSPED(conexao, periodo, serie.trimmed()));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sped_c460 where sped_c460_c400_ecf_fab = :0"), serie.trimmed()), int(cupons.size()));
    // The same 39.25 must come out of the coupons, of their items and of the day's gross value, so
    // a loss at one level cannot hide behind another.
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(sped_c460_vl_doc) from sped_c460 where sped_c460_dti = '2026-02-01'"))), total);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sped_c470 where sped_c470_cfop = 5102 and sped_c470_dti = '2026-02-01'")), itens);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(sped_c470_vl_item) from sped_c470 where sped_c470_dti = '2026-02-01'"))), total);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sped_c405_vl_brt from sped_c405 where sped_c405_dt_doc = '2026-02-10'"))), total);

    EXPECT_EQ(ImportacaoSintegraExistente(conexao, periodo, serie), arquivo);
    // Sintegra is held to the same figures as SPED: 4 items not excluded, and 39.25 both as the
    // sum of the items and as the day's gross sales in the 60M.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint60i where sint60i_arqid = :0 and sint60i_excluido = 'N'"), arquivo), itens);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sum(sint60i_valor) from sint60i where sint60i_arqid = :0"), arquivo)), total);
    EXPECT_EQ(ValorDecimal(SelecionarValor(QStringLiteral("select sint60m_valorvendabruta from sint60m where sint60m_arqid = :0"), arquivo)), total);
    // One line per product, not per sale: 501 was sold twice and appears once, with 502 and 503.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from sint75 where sint75_arqid = :0"), arquivo), 3);
}

} // namespace
