// The fiscal-printer utility's rules: the invoices of series "ECF" still without a coupon, the
// item's tax code, the printer accepted for the company, and the coupon recorded.
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/devices/ImpressoraFiscalSimulada.h"
#include "framework/session/Sessao.h"
#include "sales/counter/ecf/FormECFUtil.h"
#include "sales/counter/ecf/UtilitarioECF.h"
#include "support/BancoTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class UtilitarioECFTest : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        // The data is created only when company 5401 is absent, so a second test on the same
        // database does not insert the fixed codes again.
        if (Contar(QStringLiteral("select count(*) from emp where empparcod = 5401")) > 0) return;
        // The parties come first, since the company reuses party code 5401 and the invoices below
        // point to 5410.
        for (const char *sql : {"insert into par (parcod, pardes, parcnpjcpf) values (5401, 'EMPRESA ECF', ''), (5410, 'CONSUMIDOR ECF', '')",
                                "insert into emp (empparcod, empsta) values (5401, 'M')",
                                "insert into opnf (opnfcod, opnfdes, opnfnat, opnftopnfcod, opnfsta, opnfsit) values (5401, 'VENDA ECF', 'S', 'VE', 'G', 'A')"
                                " on conflict do nothing",
                                "insert into ecf (ecfempparcod, ecfserie) values (5401, 'BE0001')"})
            ExecutarComando(QString::fromLatin1(sql));
        // invoices of 5, 10, 15, 20 and 25 in series ECF, one in series 1
        for (int i = 1; i <= 6; ++i) {
            // The order and its invoice share one code. For i = 3 both are 54003, the invoice has
            // number 3, a value of 15 and a time 57 minutes back; i = 6 is the one in series "1",
            // worth 30.
            ExecutarComando(QStringLiteral("insert into pv (pvcod, pvempparcod, pvcliparcod) values (:0, 5401, 5410)"), 54000 + i);
            ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfvl, nfpvcod, nfcadhorario)"
                                           " values (:0, 5401, 5410, :1, :2, 5401, 'FT', :3, :4, localtimestamp - cast(:5 as interval))"),
                            {54000 + i, i, i == 6 ? QStringLiteral("1") : QStringLiteral("ECF"), 5 * i, 54000 + i, QStringLiteral("%1 minutes").arg(60 - i)});
        }
    }
    // Runs the selection built for the filter and returns the invoice numbers in the order the
    // query gives them, so the comparisons in the tests check the sequence too. Every row has to
    // arrive already marked with "X".
    static QList<int> Notas(const TFiltroNotasECF &f)
    {
        const TFiltroSQL s = SelecaoNotasECF(f);
        const auto c = AbrirConsulta(s.sql, s.valores);
        QList<int> r;
        for (c->primeiro(); !c->eof(); c->proximo()) {
            EXPECT_EQ(c->texto(QStringLiteral("check")), QStringLiteral("X"));
            r << c->inteiro(QStringLiteral("nfnum"));
        }
        return r;
    }
    // The starting point for the cases: company 5401, today's date at both ends and qualquerData
    // on. Each case then changes just the fields it is about.
    static TFiltroNotasECF Filtro()
    {
        TFiltroNotasECF f;
        f.empresa = 5401;
        f.inicio = f.fim = QDate::currentDate();
        f.qualquerData = true;
        return f;
    }
};

TEST_F(UtilitarioECFTest, SelecaoDasNotasECFSemCupom)
{
    // Nothing in this fixture writes to nfecf; its rows follow from the inserts into nf. Six
    // invoices give five rows because the one in series "1" gets none.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nfecf where nfecfnfcod between 54001 and 54006")), 5) << "one row per ECF invoice";
    EXPECT_EQ(Notas(Filtro()), (QList<int>{1, 2, 3, 4, 5}));
    struct Caso {
        const char *nome;
        TFiltroNotasECF::Comparacao comparacao;
        const char *v1, *v2;
        QList<int> notas;
    };
    // The values are 5, 10, 15, 20 and 25. The range 10 to 20 includes both ends and gives
    // invoices 2, 3 and 4; "20,00" is read with a decimal comma and gives 4 and 5; below 10 is
    // strict and leaves only 1. Text that is not a number drops the condition, so all five remain.
    for (const Caso &c : {Caso{"entre 10 e 20", TFiltroNotasECF::Entre, "10", "20", {2, 3, 4}},
                          Caso{"maior ou igual a 20", TFiltroNotasECF::MaiorOuIgual, "20,00", "", {4, 5}},
                          Caso{"inferior a 10", TFiltroNotasECF::Inferior, "10", "", {1}},
                          Caso{"texto que não é número", TFiltroNotasECF::MaiorOuIgual, "abc", "", {1, 2, 3, 4, 5}}}) {
        SCOPED_TRACE(c.nome);
        TFiltroNotasECF f = Filtro();
        f.comparacao = c.comparacao;
        f.valor1 = QString::fromLatin1(c.v1);
        f.valor2 = QString::fromLatin1(c.v2);
        EXPECT_EQ(Notas(f), c.notas);
    }
    TFiltroNotasECF f = Filtro();
    f.numero = QStringLiteral("3");
    EXPECT_EQ(Notas(f), (QList<int>{3}));
    // The number is also free text, but unlike the value it is not ignored when malformed:
    // anything beyond a plain number raises Excecao instead of widening the selection.
    f.numero = QStringLiteral("3 or 1=1");
    EXPECT_THROW(Notas(f), Excecao);
    // The filter is rebuilt because the rejected number is still in it and would raise again.
    f = Filtro();
    f.qualquerData = false;
    // With qualquerData off the dates count, and a period of one day three days ago holds none of
    // the invoices created within the last hour.
    f.inicio = f.fim = QDate::currentDate().addDays(-3);
    EXPECT_TRUE(Notas(f).isEmpty());

    // a coupon closed for an invoice takes it out of the list
    const TConexaoServico conexao;
    // The serial number is passed with trailing blanks, and the checks below expect it stored
    // without them.
    RegistrarCupomNotaECF(conexao, 54002, 77, QStringLiteral("BE0001   "));
    EXPECT_EQ(Notas(Filtro()), (QList<int>{1, 3, 4, 5}));
    // The coupon number must reach two places, the row in nfecf and the invoice itself, so the
    // query joins both. The time of the change only has to be filled in.
    const auto r = AbrirConsulta(QStringLiteral("select nfecfcupom, nfecfnumserie, nfecfalthorario is not null, nf_num_cupom from nfecf"
                                                " join nf on nfcod = nfecfnfcod where nfecfnfcod = 54002"));
    EXPECT_EQ(r->valor(0).toInt(), 77);
    EXPECT_EQ(r->valor(1).toString(), QStringLiteral("BE0001"));
    EXPECT_TRUE(r->valor(2).toBool());
    EXPECT_EQ(r->valor(3).toInt(), 77);
}

TEST_F(UtilitarioECFTest, ImpressoraDaEmpresaECodigoDaAliquota)
{
    const TConexaoServico conexao;
    // SetUp registered "BE0001" for this company; the padded text must match it, so trailing
    // blanks do not count.
    EXPECT_TRUE(ImpressoraDaEmpresaECF(conexao, 5401, QStringLiteral("BE0001         ")));
    try {
        ExigirImpressoraDaEmpresaECF(conexao, 5401, QStringLiteral("BE9999"));
        // Without this line the test would pass silently if no exception came.
        ADD_FAILURE() << "an unknown printer must be refused";
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Esta impressora instalada não está configurada para a esta empresa."));
    }
    struct Caso {
        const char *aliquota, *cst, *codigo;
    };
    // A rate above zero decides alone: 7.5 gives "7,50" even with 060. With a zero rate the last
    // two digits of the code decide, so 060 and 260 give "FF" while 041 and 240 give "II". A zero
    // rate with 090 has no code and gives an empty text.
    for (const Caso &c : {Caso{"17", "000", "17,00"}, Caso{"0", "060", "FF"}, Caso{"0", "041", "II"}, Caso{"0", "240", "II"}, Caso{"0", "260", "FF"},
                          Caso{"7.5", "060", "7,50"}, Caso{"0", "090", ""}}) {
        SCOPED_TRACE(c.cst);
        EXPECT_EQ(CodigoAliquotaECF(Decimal::deTexto(QString::fromLatin1(c.aliquota)), QString::fromLatin1(c.cst)), QString::fromLatin1(c.codigo));
    }
}

TEST_F(UtilitarioECFTest, JanelaSelecionaMarcaECancelaSemVendaSoAvisa)
{
    EmpresaAtual = 5401;
    QTemporaryDir pasta;
    TImpressoraFiscalSimulada ecf(pasta.filePath(QStringLiteral("ecf")));
    // The window is built on the local printer object, so it must be deleted before the test ends
    // and the printer goes away.
    auto *j = new TFormECFUtil(ecf, nullptr);
    j->CheckQData->setChecked(true);
    // Index 2 has to be the range comparison, as both edits are filled and the result stops at 20.
    j->ComboFlagV->setCurrentIndex(2);
    j->Edit1->setText(QStringLiteral("10"));
    j->Edit3->setText(QStringLiteral("20"));
    j->bbSelecionarClick();
    // Values 10, 15 and 20 give three rows. The assertion also guards the access to row 1 further
    // down.
    ASSERT_EQ(j->DBGrid2->rowCount(), 3);
    // The window keeps invoice codes here, not the invoice numbers that the selection tests
    // compare.
    EXPECT_EQ(j->NotasSelecionadas, (QList<int>{54002, 54003, 54004}));
    // The row came marked from the selection, so this call unmarks it, and the cell then holds a
    // single blank, not an empty text.
    j->MarcarNota(1);
    EXPECT_EQ(j->DBGrid2->item(1, 0)->text(), QStringLiteral(" "));
    // the last coupon of the printer is no sale: refused with the utility's words
    j->CarregarUltimoCupom();
    EXPECT_TRUE(j->EditCancNFCod->text().isEmpty());
    auto &resp = RespondedorDialogos::instancia();
    resp.limpar();
    // "Sim" confirms the cancellation and "OK" closes the refusal; both are queued before the
    // button handler runs.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    // The result is false because no invoice code was loaded from the last coupon, and the reason
    // is told in a dialog, not thrown.
    EXPECT_FALSE(j->Button6Click());
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Erro ao cancelar cupom.")) &&
                resp.ultimoTexto().contains(QStringLiteral("O último cupom não se refere à uma venda.")))
        << resp.ultimoTexto().toStdString();
    delete j;
}

} // namespace
