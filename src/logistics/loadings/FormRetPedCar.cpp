/*
 * Takes orders out of an assembled loading: a loading is picked in the search dialog or typed, its
 * orders fill a grid, and the ticked ones go to RetirarPedidosCarregamento. Both ways in meet in
 * AbrirCarregamento, which sets m_carcod; that field is the shared state, with 0 meaning no
 * loading is open. The grid is reloaded from the database after an opening and after a removal, so
 * ticks do not outlive either. Building the panel, ticking rows and showing the loading's data are
 * left to the helpers of JanelaRetirada.
 */
#include "logistics/loadings/FormRetPedCar.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "logistics/loadings/JanelaRetirada.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/ServicoCarregamento.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

TFormRetPedCar::TFormRetPedCar(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormRetPedCar"));
    setWindowTitle(QStringLiteral("EXCLUSÃO DE PEDIDO DE CARREGAMENTO [v21.06.22.01]"));
    m_painel = MontarJanelaRetirada(this, "Retira os pedidos marcados do carregamento", "GradePedidos",
                                    {QString(), QStringLiteral("Pedido"), QStringLiteral("Cliente"), QStringLiteral(".")}, 3);
    const TPainelRetirada &p = m_painel;
    // These members point at the same widgets as m_painel. They have to be filled before the
    // connects below, which use tbRetirar and EditCarregamento directly.
    EditCarregamento = p.EditCarregamento;
    LabelCodigo = p.LabelCodigo;
    LabelStatus = p.LabelStatus;
    LabelTransportadora = p.LabelTransportadora;
    LabelMotorista = p.LabelMotorista;
    LabelVeiculo = p.LabelVeiculo;
    GradePedidos = p.Grade;
    tbRetirar = p.tbRetirar;
    resize(720, 520);
    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbRetirar, &QToolButton::clicked, this, [this] { tbRetirarClick(); });
    connect(EditCarregamento, &QLineEdit::returnPressed, this, [this] { AbrirDigitado(); });
}

void TFormRetPedCar::tbBuscarClick()
{
    // the assembled loadings of every company, newest first (200 rows at most)
    QLineEdit escolhido;
    // The filter casts carcod to text so that like can match it. The list is not limited by
    // company; AbrirCarregamento applies that limit when the chosen code is opened.
    if (PesquisarCodigoSemFonte({&escolhido}, {},
                                QStringLiteral("select carcod, carsta from car left join par t on t.parcod = carparcod"
                                               " left join vei on veicod = carveicod left join par m on m.parcod = veimotcod"
                                               " where carsta in ('MT') and cast(carcod as varchar(254)) like :0 order by carcod desc"),
                                false))
        AbrirCarregamento(escolhido.text().toInt());
}

void TFormRetPedCar::AbrirDigitado()
{
    bool ok = false;
    // toInt reports failure through ok, so an empty box or "12a" ends in the same warning as a
    // code that AbrirCarregamento refuses. " 150 " is trimmed and opens 150.
    const int carcod = EditCarregamento->text().trimmed().toInt(&ok);
    if (!ok || carcod <= 0 || !AbrirCarregamento(carcod))
        MostrarMensagem(QStringLiteral("Carregamento não encontrado ou não disponível para retirada de pedidos."), tmAdvertencia);
}

bool TFormRetPedCar::AbrirCarregamento(int carcod)
{
    // The status and company conditions sit in the query itself: a loading that is not "MT", or
    // whose company is neither the current one nor linked to the user in usuemp, comes back as no
    // row, just like a code that does not exist.
    const auto q = AbrirConsulta(QStringLiteral("select carempparcod,carcod,carsta,t.pardes as transdes ,t.parcod as transcod,m.pardes as mdes,"
                                                "m.parcod as mcod ,veides from car left join par t on t.parcod = carparcod"
                                                " left join vei on veicod = carveicod left join par m on m.parcod = veimotcod"
                                                " where carcod = :0 and carsta = 'MT' and (carempparcod = :1 or carempparcod in"
                                                " (select usuempempparcod from usuemp where usuempfunparcod = :2))"),
                                 {carcod, EmpresaAtual, ParceiroUsuarioLogado});
    // A failed opening also replaces the previous loading: m_carcod drops to 0, the grid is
    // emptied and the button is disabled. This keeps tbRetirarClick from acting on a loading that
    // is no longer shown.
    m_carcod = q->vazia() ? 0 : carcod;
    MostrarCarregamentoRetirada(m_painel, m_carcod, q.get());
    abrirPedidos();
    tbRetirar->setEnabled(m_carcod > 0);
    return m_carcod > 0;
}

void TFormRetPedCar::abrirPedidos()
{
    // Clearing comes before the early return, so that no orders of an earlier loading remain when
    // m_carcod is 0. The title of the tick column is blanked too, since the new rows start
    // unticked.
    GradePedidos->setRowCount(0);
    GradePedidos->horizontalHeaderItem(0)->setText(QString());
    if (m_carcod <= 0) return;
    const auto q = AbrirConsulta(QStringLiteral("select pvempparcod,pvcod,pvcliparcod,pvcadhorario,pardes from pv"
                                                " left join par on parcod = pvcliparcod where pvcarcod = :0 order by pvcod"),
                                 m_carcod);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        const int l = GradePedidos->rowCount();
        GradePedidos->insertRow(l);
        GradePedidos->setItem(l, 0, new QTableWidgetItem(QString()));
        auto *pedido = new QTableWidgetItem(q->texto(QStringLiteral("pvcod")));
        // The order code is also kept as a number in UserRole. PedidosMarcados reads it from
        // there, so column 1 must carry this data in each row.
        pedido->setData(Qt::UserRole, q->inteiro(QStringLiteral("pvcod")));
        GradePedidos->setItem(l, 1, pedido);
        GradePedidos->setItem(l, 2, new QTableWidgetItem(q->texto(QStringLiteral("pvcliparcod"))));
        GradePedidos->setItem(l, 3, new QTableWidgetItem(q->texto(QStringLiteral("pardes"))));
    }
}

void TFormRetPedCar::AlternarMarca(int linha) { AlternarMarcaRetirada(GradePedidos, linha); }

void TFormRetPedCar::MarcarTodos() { MarcarTodosRetirada(GradePedidos); }

// Collects the codes in grid order, which is pvcod order from the query. With rows 10, 11 and 12
// and ticks on the first and last, the result is {10, 12}; without ticks it is empty.
QList<int> TFormRetPedCar::PedidosMarcados() const
{
    QList<int> r;
    for (int l = 0; l < GradePedidos->rowCount(); ++l)
        if (LinhaMarcadaRetirada(GradePedidos, l)) r << GradePedidos->item(l, 1)->data(Qt::UserRole).toInt();
    return r;
}

void TFormRetPedCar::tbRetirarClick()
{
    // The right is checked before the question, so a user without it is not asked to confirm.
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_carcod <= 0) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja retirar esse(s) pedido(s) desse carregamento?"), tmConfirmacao) != mrYes) return;
    TResultadoRetirada r;
    try {
        // The ticked codes go as they are, an empty list included. An Excecao from the service
        // becomes a warning and returns before the reload, so the grid and its ticks stay as the
        // user left them.
        r = RetirarPedidosCarregamento(m_carcod, PedidosMarcados());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Pedidos removidos do carregamento com sucesso!"), tmInformacao);
    abrirPedidos();
    if (r.carregamentoExcluido) {
        // m_carcod still holds the code of the excluded loading here, so the disabled button is
        // what stops another removal until AbrirCarregamento opens a loading and enables it again.
        tbRetirar->setEnabled(false);
        MostrarMensagem(QStringLiteral("Carregamento excluido por não haver mais podidos."), tmInformacao);
    }
}
