/*
 * Keeps the state of a window that edits the lines of one category: m_categoria is the category
 * shown, m_edicao whether it is being edited. The constructor builds the frame and wires the
 * buttons; GroupBox1 is created but not put into m_layout. DefinirEdicao alone changes m_edicao
 * here, so buttons, status text and entry line change with it, while Enter, Esc and closing go
 * through the virtual methods.
 */
#include "commercial/commissions/JanelaLinhasComissao.h"

#include "commercial/commissions/ControlesComissao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/Mensagem.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFormLinhasComissao::TFormLinhasComissao(QWidget *pai, const char *nome, const QString &legenda, const char *chaveMenu, const QString &titulo,
                                         const char *nomeCodigo)
    : TFormBase(pai)
{
    setObjectName(QString::fromLatin1(nome));
    setWindowTitle(legenda);
    definirChaveMenu(QString::fromLatin1(chaveMenu));
    definirKeyPreview(true);
    m_layout = new QVBoxLayout(corpo());
    const TCabecalhoComissao c = CriarCabecalhoComissao(this, m_layout, titulo, nomeCodigo);
    PanelCodigo = c.painel;
    m_codigo = c.codigo;
    EditRCADes = c.descricao;
    tbAlterar = c.alterar;
    tbGravar = c.gravar;
    tbBuscar = c.buscar;
    tbAjuda = c.ajuda;
    tbSair = c.sair;
    // Lambdas delay the virtual calls until a click, when the derived object exists; called
    // directly from this constructor they would be pure.
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    GroupBox1 = new QGroupBox(corpo());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
}

void TFormLinhasComissao::DefinirEdicao(bool edicao)
{
    // Set before the virtual calls below, so that they already see the new state through
    // emEdicao().
    m_edicao = edicao;
    DefinirTextoPainel(this, 1, edicao ? QStringLiteral("Alterando") : QStringLiteral("Consultando"));
    tbAlterar->setEnabled(!edicao);
    tbSair->setEnabled(!edicao);
    tbBuscar->setEnabled(!edicao);
    tbGravar->setEnabled(edicao);
    habilitarEntrada(edicao);
    LimparEntrada();
}

void TFormLinhasComissao::mostrarCategoria(int categoria)
{
    m_categoria = categoria;
    m_codigo->setText(QString::number(categoria));
    EditRCADes->setText(ValorTexto(SelecionarValor(QStringLiteral("select crdes from cr where crcod = :0"), categoria)));
    MostrarCodigoCategoria(PanelCodigo, categoria);
}

void TFormLinhasComissao::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar) || m_categoria <= 0) return;
    DefinirEdicao(true);
    // Focus comes after DefinirEdicao because Qt gives no focus to a disabled edit.
    primeiroEditEntrada()->setFocus();
}

void TFormLinhasComissao::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (tecla == QLatin1Char('\r') && sender == ultimoEditEntrada()) {
        tecla = QChar();
        IncluirLinha();
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

void TFormLinhasComissao::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_edicao) {
        // Cleared before the question, so the key is used up whatever the answer; without a yes
        // the editing goes on.
        tecla = 0;
        // giving up reads the category's stored lines again
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) AbrirCategoria(m_categoria);
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormLinhasComissao::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // The save goes in as a callback whose result tells whether it worked; a refusal leaves the
    // window open with its data, since fecharDados runs only past this point.
    if (m_edicao && !PodeFecharComEdicao([this] { return tbGravarClick(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    fecharDados();
    TFormBase::FormClose(sender, acao);
}
