// The visits on the demo: a newcomer selects the visits with the filters as they open, reads the
// counters, schedules a visit for the demo's first customer (its open visit moved, not doubled),
// moves today's launches in the rescheduling window, and finds the demo's comment in the main
// window's list.
#include "estrada/EstradaTeste.h"

#include "commercial/visits/FrmManVisitas.h"
#include "commercial/visits/FrmReagVisitas.h"
#include "commercial/visits/GradeVisitas.h"
#include "commercial/visits/ListaComentariosVisitas.h"
#include "commercial/visits/PainelFiltroVisitas.h"
#include "support/RespondedorDialogos.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTableWidget>

namespace {

class VisitasDemonstracaoTest : public EstradaTeste {};

TEST_F(VisitasDemonstracaoTest, SelecionarAgendarReagendarEComentarios)
{
    RespondedorDialogos::instancia().limpar();
    const QString usuario = UsuarioLogado;
    UsuarioLogado = QStringLiteral("zorvane");
    const int parceiro = ParceiroUsuarioLogado;
    ParceiroUsuarioLogado = UsuarioDemo;
    TListaComentariosVisitas lista;
    lista.Atualizar();
    EXPECT_FALSE(lista.Itens().isEmpty());
    ParceiroUsuarioLogado = 2;
    lista.Atualizar();
    EXPECT_GE(lista.Itens().size(), 2);   // a comment on its visit and an answer to its comment
    ParceiroUsuarioLogado = parceiro;
    const int cliente = PrimeiroCliente();
    const int aberta = Contar(QStringLiteral("select visitas_cod from visitas where visitas_cliparcod = :0 and visitas_data_realizacao is null"), cliente);
    ASSERT_GT(aberta, 0);
    {
        TFrmManVisitas j;
        j.tbselecionarClick();
        EXPECT_GT(j.DBGridVisitas->rowCount(), 10);
        EXPECT_GT(j.Totais().visitasRealizadas, 0);
        EXPECT_GT(j.Totais().visitasPendentes, 0);
        EXPECT_GT(j.Totais().clientesCompraram, 0);
        j.Filtro->EditCli->setText(QString::number(cliente));
        j.tbselecionarClick();
        ASSERT_EQ(j.DBGridCli->rowCount(), 1);
        j.DBGridCli->item(0, 0)->setText(QStringLiteral("X"));
        j.DtVisita->setDateTime(QDateTime(QDate::currentDate().addDays(2), QTime(10, 0)));
        EXPECT_TRUE(j.sbIncluirVisitaClick());
    }
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from visitas where visitas_cliparcod = :0 and visitas_data_realizacao is null"), cliente), 1);
    EXPECT_EQ(Contar(QStringLiteral("select visitas_cod from visitas where visitas_cliparcod = :0 and visitas_data_realizacao is null"), cliente), aberta);
    {
        TFrmReagVisitas r;
        r.tbselecionarClick();
        ASSERT_GT(r.DBGridVisitas->rowCount(), 0);   // the open visits launched today
        MarcarTodasLinhas(r.DBGridVisitas);
        r.DtVisita->setDateTime(QDateTime(QDate::currentDate().addDays(7), QTime(8, 0)));
        EXPECT_EQ(r.sbIncluirVisitaClick(), Contar(QStringLiteral("select count(*) from visitas where visitas_data_realizacao is null "
                                                                   "and cast(visitas_dlan as date) = current_date")));
    }
    UsuarioLogado = usuario;
    EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
}

} // namespace
