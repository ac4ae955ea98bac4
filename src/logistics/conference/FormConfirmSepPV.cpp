#include "logistics/conference/FormConfirmSepPV.h"

#include "logistics/conference/GradeConferencia.h"

#include "framework/forms/Ajuda.h"
#include "framework/core/Decimal.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
constexpr int kColunaSeparada = 5;
} // namespace

TFormConfirmSepPV::TFormConfirmSepPV(QWidget *pai)
    : TFormConfirmSepPV(pai, QStringLiteral("Confirmar Separação de Pedido"), QStringLiteral("CONFIRMAR SEPARAÇÃO DE PEDIDO"))
{
    setObjectName(QStringLiteral("FormConfirmSepPV"));
}

TFormDivPV::TFormDivPV(QWidget *pai)
    : TFormConfirmSepPV(pai, QStringLiteral("Divergência do Pedido"), QStringLiteral("DIVERGÊNCIA DO PEDIDO [v16.05.12.01]"))
{
    setObjectName(QStringLiteral("FormDivPV"));
    m_valorCarregado = true;
}

QString TFormConfirmSepPV::gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens)
{
    return ConfirmarSeparacaoPedido(EmpresaAtual, pvcod, itens);
}

QString TFormDivPV::gravarQuantidades(int pvcod, const std::vector<TQtdeSeparada> &itens)
{
    return GravarDivergenciaPedido(EmpresaAtual, pvcod, itens);
}

TFormConfirmSepPV::TFormConfirmSepPV(QWidget *pai, const QString &tituloJanela, const QString &cabecalho) : TFormBase(pai)
{
    setWindowTitle(tituloJanela);
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, BotaoAjuda, BotaoSair}));
    LigarBotaoAjuda(this);
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    // the order and its items are only altered here
    protegerAcao(tbGravar, TDireito::Alterar);
    auto *titulo = new QLabel(cabecalho, this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    auto *f = new QFormLayout;
    EditPedido = new QLineEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    LabelCliente = new QLabel(this);
    LabelValorCar = new QLabel(this);
    LabelStatus = new QLabel(this);
    f->addRow(QStringLiteral("Pedido"), EditPedido);
    f->addRow(QStringLiteral("Cliente"), LabelCliente);
    f->addRow(QStringLiteral("Valor Car"), LabelValorCar);
    f->addRow(QStringLiteral("Status"), LabelStatus);
    v->addLayout(f);
    GradeItens = new QTableWidget(0, 6, this);
    GradeItens->setObjectName(QStringLiteral("GradeItens"));
    GradeItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                           QStringLiteral("Mult."), QStringLiteral("Qtde"), QStringLiteral("Qtde.Atend")});
    GradeItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(GradeItens);
    resize(900, 560);

    connect(BotaoBarra(this, QStringLiteral("tbBuscar")), &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    connect(EditPedido, &QLineEdit::returnPressed, this, [this] { tbBuscarClick(); });
    ajustarEdicao(false);
}

void TFormConfirmSepPV::ajustarEdicao(bool editando)
{
    tbGravar->setEnabled(editando);
    tbAlterar->setEnabled(!editando && m_pvcod > 0 && GradeItens->rowCount() > 0
                          && LabelStatus->text() == QLatin1String("MP"));
    GradeItens->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TFormConfirmSepPV::tbBuscarClick()
{
    bool ok = false;
    const int pvcod = EditPedido->text().trimmed().toInt(&ok);
    if (!ok || !AbrirPedido(pvcod))
        MostrarMensagem(QStringLiteral("Pedido não encontrado ou fora de separação."), tmAdvertencia);
}

bool TFormConfirmSepPV::AbrirPedido(int pvcod)
{
    // the column is one of two fixed names
    const QString valorCar = m_valorCarregado ? QStringLiteral("pvvltotalatecar") : QStringLiteral("pvvtatecar");
    const QVariantList pv = SelecionarValor(QStringLiteral("select pvcod, coalesce(pvcliparcod, 0) || ' ' || coalesce(pardes, ''), "
                                                           "%1, pvsta from pv left join par on parcod = pvcliparcod "
                                                           "where pvcod = :0 and pvempparcod = :1 and pvsta in ('MP', 'MT')")
                                                .arg(valorCar),
                                            {pvcod, EmpresaAtual})
                                .toList();
    m_pvcod = pv.size() == 4 ? pv[0].toInt() : 0;
    LabelCliente->setText(m_pvcod ? pv[1].toString() : QString());
    LabelValorCar->setText(m_pvcod ? ValorDecimal(pv[2]).paraTextoBR(2) : QString());
    LabelStatus->setText(m_pvcod ? pv[3].toString() : QString());
    GradeItens->setRowCount(0);
    if (m_pvcod) {
        const auto q = AbrirConsulta(QStringLiteral("select pviprocod, pviuvecod, coalesce(prodes, '') as prodes, coalesce(pviuvedes, '') as pviuvedes, "
                                                    "pviuvemult, pviqtdeate, pviqtdeatecar from pvi left join pro on procod = pviprocod "
                                                    "where pvipvcod = :0 and pvipvempparcod = :1 and pviqtdeate > 0 order by pviseq, pviprocod"),
                                     {m_pvcod, EmpresaAtual});
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int l = GradeItens->rowCount();
            GradeItens->insertRow(l);
            auto *codigo = CelulaConferencia(q->texto(QStringLiteral("pviprocod")));
            codigo->setData(Qt::UserRole, q->inteiro(QStringLiteral("pviuvecod")));
            GradeItens->setItem(l, 0, codigo);
            GradeItens->setItem(l, 1, CelulaConferencia(q->texto(QStringLiteral("prodes"))));
            GradeItens->setItem(l, 2, CelulaConferencia(q->texto(QStringLiteral("pviuvedes"))));
            GradeItens->setItem(l, 3, CelulaConferencia(q->decimal(QStringLiteral("pviuvemult")).paraTexto()));
            GradeItens->setItem(l, 4, CelulaConferencia(q->decimal(QStringLiteral("pviqtdeate")).paraTexto()));
            GradeItens->setItem(l, kColunaSeparada, CelulaConferencia(q->decimal(QStringLiteral("pviqtdeatecar")).paraTexto(), true));
        }
    }
    ajustarEdicao(false);
    return m_pvcod > 0;
}

void TFormConfirmSepPV::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (tbAlterar->isEnabled()) ajustarEdicao(true);
}

bool TFormConfirmSepPV::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_pvcod <= 0) return false;
    std::vector<TQtdeSeparada> itens;
    for (int l = 0; l < GradeItens->rowCount(); ++l) {
        Decimal qtde;
        const QString texto = GradeItens->item(l, kColunaSeparada)->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
        if (!Decimal::tentarLer(texto, qtde)) {
            MostrarMensagem(QStringLiteral("Quantidade inválida: ") + GradeItens->item(l, kColunaSeparada)->text(), tmAdvertencia);
            return false;
        }
        itens.push_back({GradeItens->item(l, 0)->text().toInt(), GradeItens->item(l, 0)->data(Qt::UserRole).toInt(), qtde});
    }
    const QString erro = gravarQuantidades(m_pvcod, itens);
    if (!erro.isEmpty()) {
        MostrarMensagem(erro, tmAdvertencia);
        return false;
    }
    AbrirPedido(m_pvcod);
    return true;
}
