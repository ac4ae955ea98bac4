/*
 * Adds a "Ficha" button to a party window's toolbar and shows the customer's sheet as a report. A
 * click passes the window's current code to ImprimirFichaCliente, which asks for a customer when
 * that code is not positive.
 */
#include "registers/parties/customers/FichaCliente.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "registers/parties/party/FormCRUDParceiro.h"

#include <QAction>
#include <QToolBar>

void ImprimirFichaCliente(int cliente)
{
    if (cliente <= 0) {
        MostrarMensagem(QStringLiteral("Busque um Cliente."), tmInformacao);
        return;
    }
    TRelatorioVisualizador relatorio(QStringLiteral("zb_ficha_cliente"));
    relatorio.AdicionarParametro(QStringLiteral("P_PARCOD"), QString::number(cliente));
    relatorio.Visualizar(frVisualizar);
}

QToolButton *InstalarFichaCliente(TFormCRUDParceiroBase *janela)
{
    QToolButton *sair = BotaoBarra(janela, QStringLiteral("tbSair"));
    auto *barra = sair ? qobject_cast<QToolBar *>(sair->parentWidget()) : nullptr;
    // Without tbSair on a toolbar nothing is installed and the caller gets null.
    if (!barra) return nullptr;
    // insertWidget takes an action as its position, so the one wrapping tbSair is looked up.
    QAction *antes = nullptr;
    for (QAction *a : barra->actions())
        if (barra->widgetForAction(a) == sair) antes = a;
    auto *botao = new QToolButton(barra);
    botao->setObjectName(QStringLiteral("tbFicha"));
    botao->setText(QStringLiteral("Ficha"));
    botao->setToolTip(QStringLiteral("Ficha do cliente"));
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setAutoRaise(true);
    botao->setMinimumSize(48, 36);
    botao->setFocusPolicy(Qt::NoFocus);
    barra->insertWidget(antes, botao);
    QObject::connect(botao, &QToolButton::clicked, janela, [janela] {
        // The code is read at each click, not at installation; no module counts as 0.
        ExecutarTratandoExcecao([janela] { ImprimirFichaCliente(janela->modulo() ? janela->modulo()->Codigo() : 0); });
    });
    return botao;
}
