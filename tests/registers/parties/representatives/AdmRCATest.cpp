// Bulk administration of sales representatives: the list of the filters, the changes written
// to every ticked representative in one transaction (all or none), typed decimals with a
// comma, bad input refused before anything is written, and the window driven offscreen.
#include "registers/parties/RCATeste.h"

#include "framework/core/Excecao.h"
#include "framework/grid/GridCustomizado.h"
#include "registers/parties/representatives/AdministracaoRCA.h"
#include "registers/parties/representatives/FormAdmRCA.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace {

// Three representatives stand behind the tests, differing in municipality, supervisor, sales
// force, debit/credit use and date, so that a filter or a change can be told apart by which of
// 2700, 2701 and 2702 it touches. The first test reads the selection statement directly, the
// second calls the change routine without a window, and the third goes through the window that
// joins the two.
class AdmRCATest : public RCATeste {
protected:
    void SetUp() override
    {
        RCATeste::SetUp();
        // The last argument is a list of column assignments. The values set here are the "before"
        // state the later counts rely on: sales force is 'S' for 2700 and 2702 and 'N' for 2701,
        // and the limit of 2700 is 50.
        criarRCA(2700, QStringLiteral("ALFA SP"), kMunSP,
                 QStringLiteral("rcausadebcred = 'S', rcaav = 'S', rca_d_debcred = '2026-01-10', rcadclimite = 50"));
        criarRCA(2701, QStringLiteral("BETA SP"), kMunSP, QStringLiteral("rcausadebcred = 'N', rcaav = 'N', rca_d_debcred = '2026-02-10'"));
        criarRCA(2702, QStringLiteral("GAMA RJ"), kMunRJ, QStringLiteral("rcausadebcred = 'N', rcaav = 'S', rcasupparcod = 2602"));
    }

    // Builds the statement, runs it with its bound values and returns the codes in the order the
    // database gave them, so a comparison with the expected list checks the ordering as well as
    // the selection.
    static QList<int> codigos(const TFiltroAdmRCA &f)
    {
        const TFiltroSQL s = SQLSelecaoAdmRCA(f);
        auto q = AbrirConsulta(s.sql, QVariant(s.valores));
        QList<int> r;
        for (; !q->eof(); q->proximo()) {
            const int c = q->inteiro(QStringLiteral("parcod"));
            // Only 2700 to 2709 are kept, so representatives that other data puts in the table do
            // not disturb the expected lists.
            if (c >= 2700 && c < 2710) r << c;
        }
        return r;
    }

    static QString texto(const char *sql, int codigo) { return ValorTexto(SelecionarValor(QString::fromLatin1(sql), codigo)); }
};

TEST_F(AdmRCATest, SelecaoPelosFiltros)
{
    // Each case starts from a default filter and changes only what its function sets; the expected
    // codes are listed in name order, ALFA, BETA, GAMA.
    struct Caso {
        const char *descricao;
        std::function<void(TFiltroAdmRCA &)> ajuste;
        QList<int> esperados;
    };
    const Caso casos[] = {
        {"sem filtro, por nome", [](TFiltroAdmRCA &) {}, {2700, 2701, 2702}},
        {"supervisor", [](TFiltroAdmRCA &f) { f.supervisor = QStringLiteral("2602"); }, {2702}},
        {"vendedor", [](TFiltroAdmRCA &f) { f.vendedor = QStringLiteral("2701"); }, {2701}},
        {"estado", [](TFiltroAdmRCA &f) { f.uf = QStringLiteral("rj"); }, {2702}},
        {"estado e município de outro estado",
         [](TFiltroAdmRCA &f) {
             // State and municipality are combined, not alternatives: RJ alone gives 2702, but
             // with a São Paulo municipality no representative satisfies both.
             f.uf = QStringLiteral("RJ");
             f.municipio = QString::number(kMunSP);
         },
         {}},
        {"município", [](TFiltroAdmRCA &f) { f.municipio = QString::number(kMunSP); }, {2700, 2701}},
        {"empresa", [](TFiltroAdmRCA &f) { f.empresa = QString::number(kEmpresaRCA); }, {2700, 2701, 2702}},
        {"usa deb/cred sim", [](TFiltroAdmRCA &f) { f.usaDebCred = TEscolhaFiltroRCA::Sim; }, {2700}},
        {"força de vendas não", [](TFiltroAdmRCA &f) { f.usaForcaVendas = TEscolhaFiltroRCA::Nao; }, {2701}},
        {"data do deb/cred",
         [](TFiltroAdmRCA &f) {
             // The period counts only once "any date" is switched off. February then takes 2701,
             // dated 2026-02-10, and leaves out 2700, dated 2026-01-10.
             f.qualquerData = false;
             f.de = QDate(2026, 2, 1);
             f.ate = QDate(2026, 2, 28);
         },
         {2701}},
        {"limite 0 lista todos", [](TFiltroAdmRCA &f) { f.limite = QStringLiteral("0"); }, {2700, 2701, 2702}},
        {"limite vazio lista todos", [](TFiltroAdmRCA &f) { f.limite.clear(); }, {2700, 2701, 2702}},
    };
    for (const Caso &c : casos) {
        TFiltroAdmRCA f;
        c.ajuste(f);
        EXPECT_EQ(codigos(f), c.esperados) << c.descricao;
    }
    // The text of the statement is examined here instead of its rows: a limit of 1 would apply
    // before codigos drops the codes outside its range, so the resulting list would depend on what
    // else the table holds.
    TFiltroAdmRCA um;
    um.limite = QStringLiteral("1");
    um.vendedor.clear();
    const TFiltroSQL s = SQLSelecaoAdmRCA(um);
    EXPECT_TRUE(s.sql.contains(QStringLiteral("limit :"))) << "the limit is bound, not pasted";

    // typed text never reaches the statement: what is not a code or a state is refused
    TFiltroAdmRCA injecao;
    injecao.supervisor = QStringLiteral("1 or 1=1");
    EXPECT_THROW(SQLSelecaoAdmRCA(injecao), Excecao);
    TFiltroAdmRCA uf;
    uf.uf = QStringLiteral("S'");
    EXPECT_THROW(SQLSelecaoAdmRCA(uf), Excecao);
}

TEST_F(AdmRCATest, AplicaEmTodosOuEmNenhum)
{
    // Each ticked entry carries the code and the debit/credit date known for it; a null date
    // stands for none. The date is compared with the new one to decide whether it has to be
    // written.
    const QList<TRCAMarcado> marcados = {{2700, QDate(2026, 1, 10)}, {2701, QDate(2026, 2, 10)}, {2702, QDate()}};
    TAlteracoesAdmRCA a;
    a.supervisor = QStringLiteral("2601");
    a.empresa = QString::number(kEmpresaRCA);
    a.usaForcaVendas = TEscolhaAlteracaoRCA::Sim;
    a.usaRoteirizacao = TEscolhaAlteracaoRCA::Nao;
    a.usaBonifTroca = TEscolhaAlteracaoRCA::NA;
    a.dtDefinicao = QDate(2026, 1, 10);
    // Brazilian notation, with a dot for thousands and a comma for decimals: "1.234,56" has to
    // reach the column as 1234.56, which the counts below look for.
    a.limiteEspecial = QStringLiteral("1.234,56");

    // bad input: the message, nothing written
    struct Recusa {
        const char *descricao;
        std::function<void(TAlteracoesAdmRCA &)> ajuste;
        QString mensagem;
    };
    // Supervisor 2602 is the one 2702 already has, yet choosing it is refused with the same
    // message as a code that does not exist.
    const Recusa recusas[] = {
        {"supervisor inativo", [](TAlteracoesAdmRCA &x) { x.supervisor = QStringLiteral("2602"); },
         QStringLiteral("Código \"Supervisor\" inexistente!")},
        {"empresa que não existe", [](TAlteracoesAdmRCA &x) { x.empresa = QStringLiteral("9999"); }, QStringLiteral("Código \"Empresa\" inexistente!")},
        {"limite com duas vírgulas", [](TAlteracoesAdmRCA &x) { x.limiteEspecial = QStringLiteral("1,2,3"); },
         QStringLiteral("Limite Especial \"1,2,3\" não é um valor válido")},
        {"limite com letras", [](TAlteracoesAdmRCA &x) { x.limiteEspecial = QStringLiteral("12a"); },
         QStringLiteral("Limite Especial \"12a\" não é um valor válido")},
    };
    for (const Recusa &r : recusas) {
        // A copy of the valid changes with a single bad field, so the message can only come from
        // that field and the next case starts clean.
        TAlteracoesAdmRCA x = a;
        r.ajuste(x);
        try {
            AplicarAlteracoesAdmRCA(this, marcados, x);
            // Reached only when the call did not throw, which is a failure for every case in this
            // table.
            ADD_FAILURE() << r.descricao;
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), r.mensagem) << r.descricao;
        }
        // The changes would set sales force to 'S' for all three. The count stays at 2 (2700 and
        // 2702) only while 2701 keeps its 'N'; a write that got as far as 2701 would make it 3.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod between 2700 and 2709 and rcaav = 'S'")), 2) << r.descricao;
    }

    // a representative gone meanwhile: the whole run is undone
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (2709, 'SUMIU', 'SUMIU')"));
    // 2709 has a partner row but no representative row. It sits in the middle so that 2700 is
    // processed before the failure and 2701 is still to come.
    const QList<TRCAMarcado> comSumido = {{2700, QDate()}, {2709, QDate()}, {2701, QDate()}};
    int progresso = 0;
    EXPECT_THROW(AplicarAlteracoesAdmRCA(this, comSumido, a, [&](int n) { progresso = n; }), Excecao);
    // The callback receives the number done so far. Only 2700 was finished when 2709 failed, so
    // the last value reported is 1.
    EXPECT_EQ(progresso, 1);
    // 2700 had already been processed, so finding its limit of 50 again shows that its change was
    // rolled back with the rest.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = 2700 and rcadclimite = 50 and rcaav = 'S'")), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcadclimite = 1234.56")), 0);

    // every ticked representative changes
    EXPECT_EQ(AplicarAlteracoesAdmRCA(this, marcados, a), 3);
    // One condition per change asked for, so a representative that missed any of them drops out of
    // the count. 2701 moved from 2026-02-10 and 2702 was passed with no date, yet both must now
    // hold 2026-01-10.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod between 2700 and 2702 and rcasupparcod = 2601 and "
                                    "rca_fv_empparcod = 2600 and rcaav = 'S' and rca_usa_roterizacao = 'N' and rcadclimite = 1234.56 and "
                                    "rca_d_debcred = '2026-01-10'")),
              3);

    // nothing chosen: only the date where it differs; 0 and blank codes and limits write nothing
    TAlteracoesAdmRCA nada;
    nada.supervisor = QStringLiteral("0");
    nada.limiteEspecial = QStringLiteral("0,00");
    nada.dtDefinicao = QDate(2026, 5, 1);
    // Gives 2701 the very date about to be applied, so the list below has one representative whose
    // date differs and one whose date does not.
    ExecutarComando(QStringLiteral("update rca set rca_d_debcred = '2026-05-01' where rcaparcod = 2701"));
    // The result is 2 although 2701 already has the date: it counts the ticked representatives
    // gone through, not the rows whose values differ.
    EXPECT_EQ(AplicarAlteracoesAdmRCA(this, {{2700, QDate(2026, 1, 10)}, {2701, QDate(2026, 5, 1)}}, nada), 2);
    EXPECT_EQ(texto("select cast(rca_d_debcred as text) from rca where rcaparcod = :0", 2700), QStringLiteral("2026-05-01"));
    // Supervisor 2601 and limit 1234.56 come from the previous run; had "0" or "0,00" been
    // written, they would be gone.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod in (2700, 2701) and rcasupparcod = 2601 and rcadclimite = 1234.56")), 2);
}

TEST_F(AdmRCATest, JanelaFiltraMarcaEAplica)
{
    QPointer<TFormAdmRCA> j = abrir<TFormAdmRCA>();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabFiltro);
    EXPECT_TRUE(j->CheckQualquerData->isChecked());
    EXPECT_EQ(j->EditLimite->text(), QStringLiteral("1000"));

    // applying before selecting
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione os RCAs para alteração.")));
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabRCAs);
    Reativar(j);

    j->PageControl1->setCurrentWidget(j->TabFiltro);
    j->EditMunicipio->setFocus();
    Digitar(j->EditMunicipio, QString::number(kMunSP));
    // Moving the focus away is what ends the typing in the municipality field; the pending events
    // are then processed before its description is read.
    j->EditEmpresa->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(j->EditMunicipioDes->text(), QStringLiteral("SAO PAULO"));
    BotaoBarra(j, QStringLiteral("tbSelecionar"))->click();
    EXPECT_EQ(j->PageControl1->currentWidget(), j->TabRCAs);
    // The São Paulo filter leaves 2700 and 2701 in the list, so 2702 serves further down as the
    // one that must not change.
    EXPECT_EQ(j->QueryRCA.quantidadeRegistros(), 2);

    // nothing ticked
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione os RCAs para alteração.")));
    Reativar(j);

    // tick both with a double click on the tick column
    for (int linha = 0; linha < 2; ++linha) {
        // The cell is made current first because the double click handler is called directly, with
        // no mouse position to tell it which row is meant.
        j->DBGrid1->setCurrentIndex(j->DBGrid1->model()->index(linha, 0));
        j->GridCustomizado->TratarDuploClique();
    }
    EXPECT_EQ(j->ContarMarcados(), 2);

    // a limit that is not a number: the message, nothing written, the typing kept
    j->GrupoForcaVendas->button(1)->setChecked(true);   // "Não"
    j->EditLimiteEspecial->setText(QStringLiteral("12,3,4"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Limite Especial \"12,3,4\" não é um valor válido")));
    // 2701 alone had 'N' from the start; applying the chosen "Não" would have made it 2.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod in (2700, 2701) and rcaav = 'N'")), 1);
    EXPECT_EQ(j->EditLimiteEspecial->text(), QStringLiteral("12,3,4"));

    // answering No changes nothing
    j->EditLimiteEspecial->setText(QStringLiteral("2.500,75"));
    resp.responder(QStringLiteral("Não"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Deseja realmente aplicar as alterações?")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcadclimite = 2500.75")), 0);

    // Two answers, in the order the dialogs appear: the confirmation, then the message with the
    // number changed. "Não" for sales force is still chosen from the refused attempt, so it is
    // applied together with the new limit.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    j->bbAplicar->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Número de RCAs alterados: 2")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod in (2700, 2701) and rcaav = 'N' and rcadclimite = 2500.75")), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from rca where rcaparcod = 2702 and rcaav = 'S'")), 1) << "not ticked";
    EXPECT_FALSE(j->ProgressBar1->isVisible());
    EXPECT_TRUE(j->DBGrid1->isEnabled());
    delete j;
}

} // namespace
