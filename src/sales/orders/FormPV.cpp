#include "sales/orders/FormPV.h"

#include "framework/business/EdicaoUsuario.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/ClientePedido.h"
#include "sales/orders/FormExt.h"
#include "sales/orders/ServicoPedido.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormPV::TFormPV(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormPV"));
    setWindowTitle(QStringLiteral("Pedido de Venda"));
    auto *layout = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    tbNovo = new QPushButton(QStringLiteral("&Novo"), this);
    tbSair = new QPushButton(QStringLiteral("&Sair"), this);
    barra->addWidget(tbNovo);
    barra->addWidget(tbSair);
    barra->addStretch();
    layout->addLayout(barra);
    auto *cabecalho = new QFormLayout;
    LabelPedido = new QLabel(this);
    DBEditCli = new QLineEdit(this);
    DBEditCli->setEnabled(false);
    LabelCliente = new QLabel(this);
    LabelCobranca = new QLabel(this);
    cabecalho->addRow(QStringLiteral("Pedido"), LabelPedido);
    cabecalho->addRow(QStringLiteral("Cliente"), DBEditCli);
    cabecalho->addRow(QString(), LabelCliente);
    cabecalho->addRow(QStringLiteral("Cobrança"), LabelCobranca);
    layout->addLayout(cabecalho);
    layout->addStretch();
    connect(tbNovo, &QPushButton::clicked, this, &TFormPV::tbNovoClick);
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(DBEditCli, &QLineEdit::editingFinished, this, [this] {
        const int cliente = DBEditCli->text().trimmed().toInt();
        if (cliente > 0) EscolherCliente(cliente);
    });
    resize(720, 420);
}

void TFormPV::DefinirModo(const QString &canal, bool administrador)
{
    m_canal = canal;
    m_administrador = administrador;
}

void TFormPV::VerificarPedidoEmDigitacao()
{
    m_verificado = true;
    const PedidoEmDigitacao p = BuscarPedidoEmDigitacao(EmpresaAtual, ParceiroUsuarioLogado);
    if (p.pedido <= 0) return;
    if (MostrarMensagem(PerguntaRecuperarPedido(p), tmConfirmacao) == mrYes) {
        m_pedidoRecuperar = p.pedido;
        return;
    }
    DeclinarPedidoEmDigitacao(EmpresaAtual, p.pedido);
}

void TFormPV::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_verificado) VerificarPedidoEmDigitacao();
    if (m_pedidoRecuperar > 0) {
        AbrirPedido(m_pedidoRecuperar);
        m_pedidoRecuperar = 0;
    }
}

void TFormPV::closeEvent(QCloseEvent *e)
{
    if (m_pedido > 0) MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido, ParceiroUsuarioLogado);
    QWidget::closeEvent(e);
}

void TFormPV::AbrirPedido(int pedido)
{
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), pedido, ParceiroUsuarioLogado)) {
        MostrarMensagem(QStringLiteral("Pedido em alteração por outro usuário."), tmInformacao);
        return;
    }
    m_pedido = pedido;
    LabelPedido->setText(QString::number(pedido));
    const int cliente = ValorInteiro(SelecionarValor(QStringLiteral("select pvcliparcod from pv where pvcod = :0"), pedido));
    DBEditCli->setText(cliente > 0 ? QString::number(cliente) : QString());
    DBEditCli->setEnabled(true);
}

void TFormPV::tbNovoClick()
{
    const int pedido = NovoPedido(EmpresaAtual, m_canal, ParceiroUsuarioLogado);
    LimparCliente();
    AbrirPedido(pedido);
}

void TFormPV::LimparCliente()
{
    DBEditCli->clear();
    LabelCliente->clear();
    LabelCobranca->clear();
    if (m_pedido > 0)
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = null, pvtccod = null, pvplpgcod = null where pvcod = :0"), m_pedido);
}

bool TFormPV::EscolherCliente(int cliente)
{
    if (m_pedido <= 0) return false;
    try {
        VerificarClienteBloqueado(cliente);
        const QString status = ValorTexto(SelecionarValor(QStringLiteral("select pvsta from pv where pvcod = :0"), m_pedido));
        const PendenciaCliente p = VerificarPendenciasCliente(cliente, status, EmpresaAtual);
        if (p.sinalizado) {
            const bool segue = p.aceitaNegociacao
                               && MostrarMensagem(QStringLiteral("Esse cliente possui pendencias financeiras mas está configurado para aceitar pedidos "
                                                                 "nessa situação. Deseja continuar?"),
                                                  tmConfirmacao) == mrYes;
            if (!segue) {
                MostrarMensagem(p.motivo, tmInformacao);
                TFormExt(cliente, EmpresaAtual, this).exec();
                LimparCliente();
                return false;
            }
        }
        const int cobranca = CobrancaDoCliente(cliente);
        ExecutarComando(QStringLiteral("update pv set pvcliparcod = :0, pvtccod = :1, pvplpgcod = (select cli_plano_pagamento from cli where cliparcod = :2) "
                                       "where pvcod = :3"),
                        {cliente, cobranca, cliente, m_pedido});
        DBEditCli->setText(QString::number(cliente));
        LabelCliente->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), cliente)));
        LabelCobranca->setText(QString::number(cobranca));
        return true;
    } catch (const ErroClientePedido &e) {
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmInformacao);
        LimparCliente();
        return false;
    }
}
