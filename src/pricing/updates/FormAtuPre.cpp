/*
 * Runs a guarded price update for the current company from a small window. On show, the company
 * name is filled in only if prices diverge, and that text then serves as the flag for "there is
 * something to update", read both by the button state and by the click. A click checks the right,
 * the flag and the user's confirmation, in that order, before the update runs with both buttons
 * disabled.
 */
#include "pricing/updates/FormAtuPre.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/session/NomeEmpresa.h"
#include "framework/session/Sessao.h"
#include "pricing/updates/AtualizacaoPrecosCanais.h"

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormAtuPre::TFormAtuPre(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormAtuPre"));
    setWindowTitle(QStringLiteral("Atualização de Preços"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbAtualizar", "&Atualizar", "Atualiza Valores de Venda (Força de Vendas e Telemarketing)"},
                                           BotaoAjuda, BotaoSair}));
    tbAtualizar = BotaoBarra(this, QStringLiteral("tbAtualizar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // the window's one field is read-only: its buttons are reached from the keyboard too
    // (a focus policy of its own: a tool button left at Tab focus reads as a list button)
    for (QToolButton *b : {tbAtualizar, tbSair}) b->setFocusPolicy(Qt::StrongFocus);
    PanelCodigo = new QLabel(this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    v->addWidget(PanelCodigo);
    auto *f = new QFormLayout;
    EditEmpDes = new QLineEdit(this);
    EditEmpDes->setObjectName(QStringLiteral("EditEmpDes"));
    EditEmpDes->setReadOnly(true);
    f->addRow(QStringLiteral("Empresa"), EditEmpDes);
    v->addLayout(f);
    v->addStretch();
    protegerAcao(tbAtualizar, TDireito::Alterar);
    // The click runs inside the exception wrapper because tbAtualizarClick rethrows what the
    // update raises, after restoring the buttons.
    connect(tbAtualizar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbAtualizarClick(); }); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    resize(420, 160);
}

void TFormAtuPre::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // An empty field means no divergence, so the button enabled from it on the next line stays
    // off.
    EditEmpDes->setText(PrecosCanaisDivergentes(EmpresaAtual, ParceiroUsuarioLogado) ? NomeEmpresa() : QString());
    tbAtualizar->setEnabled(!EditEmpDes->text().isEmpty());
}

void TFormAtuPre::tbAtualizarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (EditEmpDes->text().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a empresa."), tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente atualizar os preços dos produtos?"), tmConfirmacao) != mrYes) return;
    // Both buttons go off before processEvents below, which would otherwise deliver a queued click
    // and start a second update or close the window midway.
    tbAtualizar->setEnabled(false);
    tbSair->setEnabled(false);
    try {
        // Lives only inside the try block, so it is gone before the success message or the handler
        // below runs.
        TAguardeProcessando aguarde;
        QApplication::processEvents();
        AtualizarPrecosCanais(EmpresaAtual, ParceiroUsuarioLogado);
    } catch (...) {
        tbSair->setEnabled(true);
        tbAtualizar->setEnabled(true);
        throw;
    }
    MostrarMensagem(QStringLiteral("Preços atualizados!"), tmInformacao);
    // Only tbSair comes back: the cleared company field marks the work as done, and tbAtualizar
    // stays disabled until FormShow evaluates the prices again.
    tbSair->setEnabled(true);
    PanelCodigo->setText(QStringLiteral(" Código => 00000000 "));
    EditEmpDes->clear();
}

void TFormAtuPre::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) close();
        return;
    }
    // the arrows walk the controls as Tab and Shift+Tab do
    if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
        // The direction is read from tecla, so the key is zeroed only afterwards; Down goes
        // forward, Up goes back.
        FocarProximoControle(this, tecla == Qt::Key_Down);
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
