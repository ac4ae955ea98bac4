#include "framework/crud/FormBaseCadastro.h"

#include "framework/forms/Ajuda.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/BotoesCadastro.h"
#include "framework/input/ControlesForm.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/ExclusaoRegistro.h"
#include "framework/data/GravacaoRegistro.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/session/PermissoesMenu.h"
#include "framework/crud/TratamentoGravacao.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormBaseCadastro::TFormBaseCadastro(const QString &chaveMenu, QWidget *pai) : TFormBase(pai), DsCadastro(&QueryCadastro)
{
    if (!chaveMenu.isEmpty()) definirChaveMenu(chaveMenu);
    DsCadastro.definirAutoEdicao(false);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    ToolBar1 = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, SeparadorBarra, BotaoBuscar,
                                         SeparadorBarra, {"tbAtualizar", "&Atualizar", "Atualiza o registro"},
                                         {"tbListagem", "&Listar", "Listagem"}, BotaoCopiar, SeparadorBarra, BotaoAjuda,
                                         SeparadorBarra, BotaoSair});
    MostrarBotaoBarra(this, QStringLiteral("tbCopiar"), false);
    layout->addWidget(ToolBar1);
    Painel = new TPainelCadastro(corpo());
    layout->addWidget(Painel, 1);
    Painel->definirFonte(&DsCadastro);

    using T = TFormBaseCadastro;
    LigarBotoesBarra<T>(this, {{"tbNovo", &T::tbNovoClick},         {"tbAlterar", &T::tbAlterarClick},
                               {"tbGravar", &T::tbGravarClick},     {"tbExcluir", &T::tbExcluirClick},
                               {"tbBuscar", &T::tbBuscarClick},     {"tbAtualizar", &T::tbAtualizarClick},
                               {"tbListagem", &T::tbListagemClick}, {"tbCopiar", &T::tbCopiarClick},
                               {"tbAjuda", &T::tbAjudaClick},       {"tbSair", &T::tbSairClick}});

    DsCadastro.aoMudarEstado = [this](TFonteDados &f) { DsCadastroStateChange(f); };
    QueryCadastro.aoNovoRegistro = [this](TDataSet &d) { QueryCadastroNewRecord(d); };
    QueryCadastro.antesGravar = [this](TDataSet &d) { QueryCadastroBeforePost(d); };
    QueryCadastro.aposGravar = [this](TDataSet &d) { QueryCadastroAfterPost(d); };
    QueryCadastro.aposEditar = [this](TDataSet &d) { QueryCadastroAfterEdit(d); };
    QueryCadastro.aposCancelar = [this](TDataSet &d) { QueryCadastroAfterCancel(d); };
    QueryCadastro.antesExcluir = [this](TDataSet &d) { QueryCadastroBeforeDelete(d); };
    QueryCadastro.aposExcluir = [this](TDataSet &d) { QueryCadastroAfterDelete(d); };
    QueryCadastro.aposRolar = [this](TDataSet &d) { QueryCadastroAfterScroll(d); };
}

TFormBaseCadastro::~TFormBaseCadastro()
{
    DsCadastro.aoMudarEstado = nullptr;
    QueryCadastro.aoNovoRegistro = QueryCadastro.antesGravar = QueryCadastro.aposGravar = nullptr;
    QueryCadastro.aposEditar = QueryCadastro.aposCancelar = QueryCadastro.antesExcluir = nullptr;
    QueryCadastro.aposExcluir = QueryCadastro.aposRolar = nullptr;
}

void TFormBaseCadastro::definirTitulo(const QString &titulo) { Painel->PanelTitulo->setText(titulo); }
QString TFormBaseCadastro::titulo() const { return Painel->PanelTitulo->text(); }

TCampo *TFormBaseCadastro::campoModelo(bool descricao) const
{
    if (!m_modelo) return nullptr;
    return QueryCadastro.localizarCampo(descricao ? m_modelo->CampoDescricao : m_modelo->CampoChave);
}

// ---------------------------------------------------------------- window

void TFormBaseCadastro::FormCreate(QObject *sender)
{
    TFormBase::FormCreate(sender);
    PodeIncluir = permiteAcao(TDireito::Incluir);
    PodeAlterar = permiteAcao(TDireito::Alterar);
    PodeExcluir = permiteAcao(TDireito::Excluir);
}

void TFormBaseCadastro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, &DsCadastro);
    atualizarBotoes(true);
}

void TFormBaseCadastro::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Esc gives a record being typed up after the question (closing only while browsing): the
    // register's rule, before the base window's Esc that closes
    if (tecla == Qt::Key_Escape) {
        TratarTeclasForm(&DsCadastro, tecla, m_topicoAjuda, this, nullptr);
        tecla = 0;
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
    TratarTeclasForm(&DsCadastro, tecla, m_topicoAjuda, this, nullptr);
}

void TFormBaseCadastro::FormClose(QObject *sender, TAcaoFechar &acao)
{
    TFormBase::FormClose(sender, acao);
    acao = ConfirmarSaidaForm(this, &QueryCadastro) ? TAcaoFechar::caFree : TAcaoFechar::caNone;
}

void TFormBaseCadastro::atualizarBotoes(bool soVisivel)
{
    AtualizarBotoesCadastro(&DsCadastro, this, PodeIncluir, PodeAlterar, PodeExcluir);
    const bool copiar = !QueryCadastro.editando() && QueryCadastro.ativo() && !QueryCadastro.vazio();
    HabilitarBotao(this, QStringLiteral("tbCopiar"), copiar && (!soVisivel || BotaoBarraVisivel(this, QStringLiteral("tbCopiar"))));
}

// ---------------------------------------------------------------- toolbar

void TFormBaseCadastro::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    ExecutarGravacao([this] {
        if (!QueryCadastro.ativo()) QueryCadastro.abrir();
        QueryCadastro.inserir();
    });
}

void TFormBaseCadastro::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    ExecutarGravacao([this] { QueryCadastro.editar(); });
}

void TFormBaseCadastro::tbGravarClick()
{
    if (!exigirDireito(QueryCadastro.estado() == EstadoDataSet::Insercao ? TDireito::Incluir : TDireito::Alterar)) return;
    ExecutarGravacao([this] {
        if (!m_modelo) {
            QueryCadastro.gravar();
            return;
        }
        if (!m_modelo->Salvar()) {
            const QStringList mensagens = m_modelo->ExtrairMensagens();
            if (!mensagens.isEmpty()) MostrarMensagem(mensagens.front(), tmAdvertencia);
        }
    });
}

void TFormBaseCadastro::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (!QueryCadastro.ativo() || QueryCadastro.vazio()) return;
    TCampo *descricao = campoModelo(true);
    ExcluirRegistroConfirmado(&DsCadastro, descricao ? descricao->texto() : QString(), m_modelo ? m_modelo->TextoEntidade : QString());
}

void TFormBaseCadastro::tbBuscarClick()
{
    if (!m_modelo || m_modelo->SQLBusca.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não foi definido uma select para Busca!"), tmAdvertencia);
        return;
    }
    ExecutarGravacao([this] { PesquisarReabrir(m_modelo->SQLBusca, &DsCadastro, campoModelo(true)); });
}

void TFormBaseCadastro::tbListagemClick()
{
    if (!m_modelo || m_modelo->SQLListagem.isEmpty()) {
        MostrarMensagem(QStringLiteral("Não foi definido uma select para listagem!"), tmAdvertencia);
        return;
    }
    ExecutarGravacao([this] { ImprimirListagem(&DsCadastro, titulo(), m_modelo->SQLListagem); });
}

void TFormBaseCadastro::tbAtualizarClick()
{
    ExecutarGravacao([this] {
        if (QueryCadastro.ativo()) QueryCadastro.reabrir();
    });
}

void TFormBaseCadastro::tbAjudaClick() { AbrirTopicoAjuda(m_topicoAjuda); }
void TFormBaseCadastro::tbSairClick() { close(); }

// ---------------------------------------------------------------- dataset events

void TFormBaseCadastro::DsCadastroStateChange(TFonteDados &) { atualizarBotoes(true); }
void TFormBaseCadastro::QueryCadastroAfterCancel(TDataSet &) { atualizarBotoes(true); }

void TFormBaseCadastro::QueryCadastroNewRecord(TDataSet &ds)
{
    if (TCampo *d = campoModelo(true)) FocarCampoNovoRegistro(d->controle());
    if (TCampo *k = campoModelo(false); k && k->ehNumero()) k->definirValor(0);
    if (m_modelo) m_modelo->AoNovoRegistro(ds);
}

void TFormBaseCadastro::QueryCadastroBeforePost(TDataSet &ds)
{
    if (m_modelo) {
        m_modelo->AntesGravar(ds);
        const QStringList mensagens = m_modelo->ExtrairMensagens();
        if (!mensagens.isEmpty()) MostrarMensagem(mensagens.front(), tmAdvertencia);
        PrepararGravacaoRegistro(&DsCadastro, m_modelo->NomeTabela, m_modelo->chaves());
        m_modelo->GerarChave();
    }
    EstadoAntesGravar = ds.estado();
}

void TFormBaseCadastro::QueryCadastroAfterPost(TDataSet &ds)
{
    AplicarAtualizacoesPendentes(&DsCadastro, true);
    if (m_modelo) m_modelo->AposGravar(ds);
}

void TFormBaseCadastro::QueryCadastroAfterEdit(TDataSet &)
{
    if (TCampo *k = campoModelo(false)) ChaveEmEdicao = k->valor();
}

void TFormBaseCadastro::QueryCadastroBeforeDelete(TDataSet &ds)
{
    if (!m_modelo) return;
    m_modelo->AntesExcluir(ds);
    // the delete goes by the model's table and keys unless the register wrote its own
    if (USCadastro().sqlExcluir.isEmpty()) USCadastro().sqlExcluir = AtualizacaoTabela(m_modelo->NomeTabela, m_modelo->chaves(), {}).sqlExcluir;
}

void TFormBaseCadastro::QueryCadastroAfterDelete(TDataSet &)
{
    AplicarExclusao(&DsCadastro);
    atualizarBotoes(true);
}

void TFormBaseCadastro::QueryCadastroAfterScroll(TDataSet &ds)
{
    TCampo *k = campoModelo(false);
    MostrarCodigoPainel(this, k ? k : ds.campo(0));
}
