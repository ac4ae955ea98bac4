#include "framework/crud/FormCRUD.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/data/FonteDados.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/TratamentoGravacao.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormCRUD::TFormCRUD(const QString &chaveMenu, QWidget *pai) : TFormCRUDDataSet(chaveMenu, pai)
{
    ToolBar1 = CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, SeparadorBarra, BotaoBuscar,
                                         SeparadorBarra, {"tbImprimir", "&Imprimir", nullptr}, SeparadorBarra,
                                         {"tbListagem", "&Listar", "Listagem"}, SeparadorBarra, BotaoCopiar,
                                         SeparadorBarra, BotaoAjuda, SeparadorBarra, BotaoSair});
    layoutCorpo()->insertWidget(0, ToolBar1);
    LigarBotoesBarra<TFormCRUD>(this, {{"tbNovo", &TFormCRUD::tbNovoClick},         {"tbAlterar", &TFormCRUD::tbAlterarClick},
                                       {"tbGravar", &TFormCRUD::tbGravarClick},     {"tbExcluir", &TFormCRUD::tbExcluirClick},
                                       {"tbBuscar", &TFormCRUD::tbBuscarClick},     {"tbImprimir", &TFormCRUD::tbImprimirClick},
                                       {"tbListagem", &TFormCRUD::tbListagemClick}, {"tbCopiar", &TFormCRUD::tbCopiarClick},
                                       {"tbAjuda", &TFormCRUD::tbAjudaClick},       {"tbSair", &TFormCRUD::tbSairClick}});
}

void TFormCRUD::definirTitulo(const QString &titulo) { Painel->PanelTitulo->setText(titulo); }
QString TFormCRUD::titulo() const { return Painel->PanelTitulo->text(); }

void TFormCRUD::definirDica(const QString &botao, const QString &dica)
{
    if (QToolButton *b = BotaoBarra(this, botao)) b->setToolTip(dica);
}

void TFormCRUD::ConfigurarExclusao(const QString &campoDescricao, const QString &palavras)
{
    m_campoExclusao = campoDescricao;
    m_palavrasExclusao = palavras;
}

void TFormCRUD::ConfigurarBusca(const QString &sqlBusca, const QString &campoFoco)
{
    m_sqlBusca = sqlBusca;
    m_campoFocoBusca = campoFoco;
}

void TFormCRUD::ConfigurarListagem(const QString &titulo, const QString &sqlListagem)
{
    m_tituloListagem = titulo;
    m_sqlListagem = sqlListagem;
}

void TFormCRUD::tbNovoClick()
{
    if (exigirDireito(TDireito::Incluir)) ExecutarGravacao([this] { controle()->Incluir(); });
}

void TFormCRUD::tbAlterarClick()
{
    if (exigirDireito(TDireito::Alterar)) ExecutarGravacao([this] { controle()->Alterar(); });
}

void TFormCRUD::tbGravarClick()
{
    if (exigirDireito(direitoGravacao())) ExecutarGravacao([this] { controle()->Gravar(); });
}

void TFormCRUD::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    TDataSet *ds = dataSet();
    if (m_palavrasExclusao.isEmpty() || !ds || !ds->ativo() || ds->vazio()) return;
    TCampo *descricao = ds->localizarCampo(m_campoExclusao);
    ExcluirRegistroConfirmado(FonteDados, descricao ? descricao->texto() : QString(), m_palavrasExclusao);
}

void TFormCRUD::tbBuscarClick()
{
    if (m_sqlBusca.isEmpty()) return;
    TDataSet *ds = dataSet();
    ExecutarGravacao([&] { PesquisarReabrir(m_sqlBusca, FonteDados, ds ? ds->localizarCampo(m_campoFocoBusca) : nullptr); });
}

void TFormCRUD::tbListagemClick()
{
    if (m_sqlListagem.isEmpty()) return;
    ExecutarGravacao([this] { ImprimirListagem(FonteDados, m_tituloListagem, m_sqlListagem); });
}
