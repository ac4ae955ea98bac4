#include "framework/crud/FormBaseCRUD.h"

#include "framework/forms/Ajuda.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/data/FonteDados.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/VinculoCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

TFormBaseCRUD::TFormBaseCRUD(const QString &chaveMenu, QWidget *pai) : TFormBaseEstado(pai)
{
    if (!chaveMenu.isEmpty()) definirChaveMenu(chaveMenu);
    EstadoCRUD1 = new TEstadoCRUD(this);
}

TFormBaseCRUD::~TFormBaseCRUD() = default;

void TFormBaseCRUD::FormCreate(QObject *sender)
{
    TFormBaseEstado::FormCreate(sender);
    m_controle = CriarControle();
    PodeIncluir = permiteAcao(TDireito::Incluir);
    PodeAlterar = permiteAcao(TDireito::Alterar);
    PodeExcluir = permiteAcao(TDireito::Excluir);
}

void TFormBaseCRUD::MudarEstado(TEstadoTela estado)
{
    AoMudarEstado(estado);
    estadoAtual = estado;
    AtualizarBotoes(estado);
    if (EstadoCRUD1->aoMudarDeEstado) EstadoCRUD1->aoMudarDeEstado(estadoAtual);
}

void TFormBaseCRUD::EntrarInclusao()
{
    MudarEstado(tetInsercao);
    LimparCampos();
}

void TFormBaseCRUD::EntrarAlteracao() { MudarEstado(tetAlteracao); }
void TFormBaseCRUD::EntrarConsulta() { MudarEstado(tetConsulta); }

void TFormBaseCRUD::LimparCampos()
{
    for (QLineEdit *e : findChildren<QLineEdit *>()) {
        QWidget *dono = e->parentWidget();
        if (VinculoDoControle(e) || qobject_cast<QComboBox *>(dono) || qobject_cast<QAbstractSpinBox *>(dono)) continue;
        if (e->property("manterAoLimpar").toBool()) continue;
        e->clear();
    }
    for (QComboBox *c : findChildren<QComboBox *>())
        if (!VinculoDoControle(c) && c->count() > 0 && !c->property("manterAoLimpar").toBool()) c->setCurrentIndex(0);
}

void TFormBaseCRUD::AtualizarBotoes(TEstadoTela estado)
{
    const bool editando = estado == tetInsercao || estado == tetAlteracao;
    const bool registro = m_controle && m_controle->PossuiRegistro();
    HabilitarBotoesCadastro(this, editando, registro, PodeIncluir, PodeAlterar, PodeExcluir);
    MostrarEstado(estado);
}

void TFormBaseCRUD::MostrarEstado(TEstadoTela estado)
{
    switch (estado) {
    case tetConsulta: MostrarEstadoCadastro(this, EstadoDataSet::Consulta); break;
    case tetInsercao: MostrarEstadoCadastro(this, EstadoDataSet::Insercao); break;
    case tetAlteracao: MostrarEstadoCadastro(this, EstadoDataSet::Edicao); break;
    }
}

void TFormBaseCRUD::Desistir()
{
    if (estadoAtual != tetInsercao && estadoAtual != tetAlteracao) {
        close();
        return;
    }
    if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes && m_controle)
        m_controle->Cancelar();
}

bool TFormBaseCRUD::PerguntarSalvarAoSair()
{
    if (estadoAtual != tetInsercao && estadoAtual != tetAlteracao) return true;
    switch (MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao)) {
    case mrYes:
        ClicarBotao(this, QStringLiteral("tbGravar"));
        // a save that failed (or was refused) must not lose what was typed
        return estadoAtual == tetConsulta;
    case mrNo:
        if (m_controle) m_controle->Fechar();
        return true;
    default: return false;
    }
}

void TFormBaseCRUD::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        tecla = 0;
        Desistir();
        return;
    }
    TFormBaseEstado::FormKeyDown(sender, tecla, shift);
}

void TFormBaseCRUD::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!PerguntarSalvarAoSair()) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBaseEstado::FormClose(sender, acao);
}

void TFormBaseCRUD::tbSairClick() { close(); }
void TFormBaseCRUD::tbAjudaClick() { AbrirTopicoAjuda(m_topicoAjuda); }
