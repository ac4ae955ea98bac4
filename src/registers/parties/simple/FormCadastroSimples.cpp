#include "registers/parties/simple/FormCadastroSimples.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/forms/Mensagem.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/input/VinculoCampo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>

namespace {
QString selecao(const TDefinicaoCadastro &d)
{
    QStringList colunas = d.chaves;
    for (const TEntradaCadastro &e : d.entradas)
        if (!colunas.contains(e.campo)) colunas << e.campo;
    colunas << d.colunas;
    QStringList onde;
    for (int i = 0; i < d.chaves.size(); ++i) onde << d.chaves[i] + QStringLiteral(" = :") + QString::number(i);
    return QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" from ") + d.tabela + QStringLiteral(" where ") +
           onde.join(QStringLiteral(" and "));
}
} // namespace

TFormCadastroSimples::TFormCadastroSimples(TDefinicaoCadastro definicao, QWidget *pai)
    : TFormBaseCadastro(definicao.chaveMenu, pai), m_definicao(CompletarDefinicao(std::move(definicao)))
{
    const TDefinicaoCadastro &d = m_definicao;
    setObjectName(d.objeto);
    setWindowTitle(d.legenda);
    definirTitulo(d.titulo);
    definirTopicoAjuda(d.topicoAjuda);
    MostrarBotaoBarra(this, QStringLiteral("tbListagem"), !d.tituloListagem.isEmpty());
    MostrarBotaoBarra(this, QStringLiteral("tbAjuda"), d.ajuda);
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbListagem")); b && !d.dicaListagem.isEmpty()) b->setToolTip(d.dicaListagem);

    QueryCadastro.definirSQL(selecao(d));
    for (const QString &k : d.chaves) QueryCadastro.definirCampo(k).definirRotulo(QStringLiteral("Código"));
    for (const TEntradaCadastro &e : d.entradas) criarEntrada(e);
    m_modeloSimples = DefinirModelo<ModeloCadastroSimples>(m_definicao);

    connect(&DsCadastro, &TFonteDados::estadoMudou, this, [this] { atualizarControles(); });
    connect(&DsCadastro, &TFonteDados::estruturaMudou, this, [this] { atualizarControles(); });
    connect(&DsCadastro, &TFonteDados::dadosMudaram, this, [this](TCampo *campo) {
        if (!campo && !QueryCadastro.editando()) atualizarControles();
    });
}

TFormCadastroSimples::~TFormCadastroSimples()
{
    // the data source outlives this part of the window
    disconnect(&DsCadastro, nullptr, this, nullptr);
}

void TFormCadastroSimples::criarEntrada(const TEntradaCadastro &e)
{
    TCampo &campo = QueryCadastro.definirCampo(e.campo);
    campo.definirRotulo(e.rotuloCampo.isEmpty() ? e.rotulo : e.rotuloCampo).definirObrigatorio(e.obrigatorio);
    if (e.tamanho > 0 && (e.tipo == TipoEntrada::Texto || e.tipo == TipoEntrada::Marcacao || e.tipo == TipoEntrada::Opcoes))
        campo.definirTamanho(e.tamanho);
    switch (e.tipo) {
    case TipoEntrada::Texto:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->MaiusculasSemAcento();
        break;
    case TipoEntrada::Numero:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->SomenteNumeros();
        break;
    case TipoEntrada::Decimal:
        TCompCtrl::Create(Painel->adicionarCampo(e.controle, e.rotulo, e.campo, e.tamanho))->SomenteValorDecimal();
        break;
    case TipoEntrada::Data: {
        auto *data = new QDateEdit(Painel);
        data->setObjectName(e.controle);
        data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        data->setCalendarPopup(true);
        Painel->vincular(data, e.campo);
        Painel->adicionarLinha(e.rotulo, {data});
        TCompCtrl::Create(data);
        break;
    }
    case TipoEntrada::Opcoes: {
        auto *opcoes = new QComboBox(Painel);
        opcoes->setObjectName(e.controle);
        for (const TOpcaoEntrada &o : e.opcoes) opcoes->addItem(o.texto, o.valor);
        Painel->vincular(opcoes, e.campo);
        Painel->adicionarLinha(e.rotulo, {opcoes});
        TCompCtrl::Create(opcoes);
        break;
    }
    case TipoEntrada::Marcacao: {
        auto *marcacao = new QCheckBox(e.rotulo, Painel);
        marcacao->setObjectName(e.controle);
        Painel->vincular(marcacao, e.campo);
        Painel->adicionarLinha(QString(), {marcacao});
        break;
    }
    case TipoEntrada::Codigo:
        m_codigos[e.campo] = AdicionarCampoCodigo(Painel, e.controle, e.rotulo, e.campo, e.tamanho, e.lookup);
        break;
    }
}

QWidget *TFormCadastroSimples::controle(const QString &nome) const { return Painel->findChild<QWidget *>(nome); }

const TCampoCodigo *TFormCadastroSimples::campoCodigo(const QString &campo) const
{
    const auto i = m_codigos.find(campo);
    return i == m_codigos.end() ? nullptr : &i->second;
}

void TFormCadastroSimples::atualizarControles()
{
    const bool editando = QueryCadastro.editando();
    const bool incluindo = QueryCadastro.estado() == EstadoDataSet::Insercao;
    for (const auto &[campo, codigo] : m_codigos) {
        // a key column belongs to the record: only a new record takes it
        const bool chave = m_definicao.chaves.contains(campo);
        codigo.botao->setEnabled(chave ? incluindo : editando);
        if (TVinculoCampo *v = VinculoDoControle(codigo.codigo)) v->definirSomenteLeitura(chave && !incluindo);
        if (!editando) codigo.carregarDescricoes();
    }
}

QString TFormCadastroSimples::descricaoExclusao() const
{
    const TCampo *d = QueryCadastro.localizarCampo(m_definicao.campoDescricao);
    return d ? d->texto() : QString();
}

void TFormCadastroSimples::tbExcluirClick()
{
    if (!QueryCadastro.ativo() || QueryCadastro.vazio() || QueryCadastro.editando()) return;
    const QString recusa = m_modeloSimples->RecusaExclusao();
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmInformacao);
        return;
    }
    ConfirmarExcluirRegistro(&DsCadastro, descricaoExclusao(), m_definicao.textoEntidade);
}

void TFormCadastroSimples::tbBuscarClick()
{
    const QString foco = m_definicao.campoFocoBusca.isEmpty() ? m_definicao.campoDescricao : m_definicao.campoFocoBusca;
    ExecutarGravacao([&] { PesquisarReabrir(m_definicao.sqlBusca, &DsCadastro, QueryCadastro.localizarCampo(foco), m_definicao.limitarBusca); });
}

void TFormCadastroSimples::tbListagemClick()
{
    if (m_definicao.tituloListagem.isEmpty()) return;
    ExecutarGravacao([this] { ImprimirListagem(&DsCadastro, m_definicao.tituloListagem, m_definicao.sqlListagem); });
}
