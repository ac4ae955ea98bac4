#include "sales/invoicing/FormNFMF.h"
#include "sales/invoicing/SaidaComDigitacao.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/RegistroUsuarioLogado.h"
#include "framework/session/Sessao.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QDate dataManifesto(const QString &texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }
QString textoDataManifesto(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

} // namespace

TFormNFMF::TFormNFMF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFMF"));
    setWindowTitle(QStringLiteral("Manutenção de Notas Fiscais Manifesto"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);
    auto *layout = new QVBoxLayout(corpo());
    layout->addWidget(CriarBarraCadastro(corpo(), {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, BotaoAjuda, BotaoSair}));
    TBNovo = BotaoBarra(corpo(), QStringLiteral("tbNovo"));
    TBAlterar = BotaoBarra(corpo(), QStringLiteral("tbAlterar"));
    TBGravar = BotaoBarra(corpo(), QStringLiteral("tbGravar"));
    TBExcluir = BotaoBarra(corpo(), QStringLiteral("tbExcluir"));
    TBBuscar = BotaoBarra(corpo(), QStringLiteral("tbBuscar"));
    TBSair = BotaoBarra(corpo(), QStringLiteral("tbSair"));
    TBAlterar->setEnabled(false);   // a stored manifest invoice is never changed

    auto *cabecalho = new QGridLayout;
    int coluna = 0;
    auto edit = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho, int linha) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        if (linha != 0) coluna = 0;
        cabecalho->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()), linha, coluna++);
        cabecalho->addWidget(e, linha, coluna++);
    };
    edit(EditNumero, "DBEditNumero", "Número", 6, 0);
    edit(EditSerie, "DBEditSerie", "Série", 5, 0);
    edit(EditEmissao, "DBEditEmissao", "Emissão", 10, 0);
    edit(EditSaida, "DBEditSaida", "Saída", 10, 0);
    edit(EditLancamento, "DBEditLancamento", "Data Lanç.", 0, 1);
    edit(EditCliente, "DBEditCliente", "Cliente", 8, 0);
    edit(EditClienteDes, "EditClienteDes", "", 0, 0);
    edit(EditCFOP, "EditCFOP", "CFOP", 4, 0);
    for (QLineEdit *e : {EditLancamento, EditCliente, EditClienteDes, EditCFOP}) e->setReadOnly(true);
    EditLancamento->setFocusPolicy(Qt::NoFocus);
    layout->addLayout(cabecalho);

    auto *tipo = new QGroupBox(QStringLiteral("Tipo de Venda"), corpo());
    tipo->setObjectName(QStringLiteral("RadioGroupTipoVenda"));
    auto *tipoLayout = new QHBoxLayout(tipo);
    RadioEstadual = new QRadioButton(QStringLiteral("Estadual"), tipo);
    RadioInterestadual = new QRadioButton(QStringLiteral("InterEstadual"), tipo);
    RadioEstadual->setChecked(true);
    tipoLayout->addWidget(RadioEstadual);
    tipoLayout->addWidget(RadioInterestadual);
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RadioEstadual, 0);
    grupo->addButton(RadioInterestadual, 1);
    layout->addWidget(tipo);

    GridItens = new QTableWidget(0, 4, corpo());
    GridItens->setObjectName(QStringLiteral("DBGridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde."), QStringLiteral("Vl. Total")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    layout->addWidget(GridItens, 1);

    auto *itens = new QHBoxLayout;
    auto campoItem = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        if (*rotulo) itens->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()));
        itens->addWidget(e);
    };
    campoItem(EditProduto, "EditProduto", "Produto", 8);
    campoItem(EditProdutoDes, "EditProdutoDes", "", 0);
    EditProdutoDes->setReadOnly(true);
    campoItem(EditQtde, "EditQtde", "Qtde.", 6);
    campoItem(EditValorUnit, "EditValorUnit", "Valor Unitário", 10);
    layout->addLayout(itens);

    auto *totais = new QGroupBox(QStringLiteral("Cálculo do Imposto"), corpo());
    auto *totaisLayout = new QFormLayout(totais);
    auto total = [&](QLabel *&l, const char *nome, const char *rotulo) {
        l = new QLabel(totais);
        l->setObjectName(QLatin1String(nome));
        totaisLayout->addRow(QString::fromUtf8(rotulo), l);
    };
    total(LabelBase, "LabelBase", "Base Cálc. do ICMS");
    total(LabelIcms, "LabelIcms", "Valor do ICMS");
    total(LabelProdutos, "LabelProdutos", "Valor Total dos Produtos");
    total(LabelDesconto, "LabelDesconto", "Desconto");
    total(LabelTotal, "LabelTotal", "Valor Total da Nota :");
    layout->addWidget(totais);

    connect(TBNovo, &QToolButton::clicked, this, &TFormNFMF::Novo);
    connect(TBGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(TBExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(TBBuscar, &QToolButton::clicked, this, &TFormNFMF::Buscar);
    connect(TBSair, &QToolButton::clicked, this, &QWidget::close);
    // nothing to alter here: the button only answers for its right
    connect(TBAlterar, &QToolButton::clicked, this, [this] { exigirDireito(TDireito::Alterar); });
    // a manifest invoice is only ever recorded new
    protegerAcao(TBGravar, TDireito::Incluir);
    connect(grupo, &QButtonGroup::idClicked, this, [this](int id) { AplicarTipoVenda(id == 1); });
    connect(EditValorUnit, &QLineEdit::returnPressed, this, [this] { AdicionarItem(); });
    connect(EditProduto, &QLineEdit::editingFinished, this, [this] {
        const int produto = EditProduto->text().trimmed().toInt();
        EditProdutoDes->setText(produto > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select prodes from pro where procod = :0"), produto))
                                            : QString());
    });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!m_inserindo || linha < 0 || linha >= m_nota.itens.size()) return;
        if (!exigirDireito(TDireito::Incluir)) return;
        const TItemNFManifesto item = m_nota.itens[linha];
        const int r = MostrarMensagem(QStringLiteral("Registro já existente. O que deseja fazer?"), tmAlterarExcluirCancelar);
        if (r == mrYes) {
            EditProduto->setText(QString::number(item.produto));
            EditProdutoDes->setText(item.descricao);
            EditQtde->setText(item.quantidade.paraTexto(0));
            EditValorUnit->setText((item.valor / item.quantidade).paraTexto(2));
        } else if (r == mrNo) {
            RemoverItemManifesto(m_nota, item.produto, item.embalagem);
            mostrar();
        }
    });
    m_nota.empresa = EmpresaAtual;
    mostrar();
}

void TFormNFMF::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    m_nota = NovaNotaManifesto(EmpresaAtual, FuncionarioUsuarioLogado());
    m_inserindo = true;
    RadioEstadual->setChecked(true);
    AplicarTipoVenda(false);
    EditNumero->setFocus();
}

void TFormNFMF::AplicarTipoVenda(bool interestadual)
{
    if (m_inserindo) DefinirTipoVendaManifesto(m_nota, interestadual);
    (m_nota.interestadual ? RadioInterestadual : RadioEstadual)->setChecked(true);
    mostrar();
}

void TFormNFMF::lerCabecalho()
{
    m_nota.numero = EditNumero->text().trimmed().toInt();
    m_nota.serie = EditSerie->text().trimmed();
    m_nota.emissao = dataManifesto(EditEmissao->text());
    m_nota.saida = dataManifesto(EditSaida->text());
}

bool TFormNFMF::AdicionarItem()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_inserindo) return false;
    lerCabecalho();
    const int produto = EditProduto->text().trimmed().toInt();
    const int embalagem = produto > 0 ? ValorInteiro(SelecionarValor(
                                            QStringLiteral("select uvecod from uve where uveprocod = :0 order by (uvetipo = 'P') desc, uvecod limit 1"), produto))
                                      : 0;
    try {
        AdicionarItemManifesto(m_nota, produto, embalagem, EditQtde->text(), EditValorUnit->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        const QString &m = e.mensagem();
        (m.contains(QStringLiteral("Produto")) ? EditProduto : m.contains(QStringLiteral("Quantidade")) ? EditQtde : EditValorUnit)->setFocus();
        return false;
    }
    for (QLineEdit *e : {EditProduto, EditProdutoDes, EditQtde, EditValorUnit}) e->clear();
    EditProduto->setFocus();
    mostrar();
    return true;
}

bool TFormNFMF::Gravar()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (!m_inserindo) return false;
    lerCabecalho();
    const QString aviso = AvisoDatasManifesto(m_nota);
    if (!aviso.isEmpty()) MostrarMensagem(aviso, tmAdvertencia);
    try {
        GravarManifesto(m_nota);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_inserindo = false;
    mostrar();
    return true;
}

bool TFormNFMF::Excluir(bool perguntar)
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_inserindo || m_nota.codigo <= 0) return false;
    if (perguntar && MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmExclusao) != mrYes) return false;
    try {
        ExcluirManifesto(m_nota.empresa, m_nota.numero, m_nota.serie, m_nota.parceiro());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_nota = TNFManifesto{};
    m_nota.empresa = EmpresaAtual;
    mostrar();
    return true;
}

void TFormNFMF::Buscar()
{
    const QList<TNFManifestoEncontrado> achados = PesquisarManifestos(EmpresaAtual, EditNumero->text());
    if (achados.isEmpty()) {
        MostrarMensagem(QStringLiteral("Nenhuma nota encontrada."), tmInformacao);
        return;
    }
    int escolhido = 0;
    if (achados.size() > 1) {
        QStringList linhas;
        for (const TNFManifestoEncontrado &a : achados) linhas << QStringLiteral("%1 / %2 - %3").arg(a.numero).arg(a.serie, a.cliente);
        bool ok = false;
        const QString linha = QInputDialog::getItem(this, QStringLiteral("Pesquisar"), QStringLiteral("Nota"), linhas, 0, false, &ok);
        if (!ok) return;
        escolhido = int(linhas.indexOf(linha));
    }
    const TNFManifestoEncontrado &a = achados[escolhido];
    Carregar(a.numero, a.serie, a.parceiro);
}

void TFormNFMF::Carregar(int numero, const QString &serie, int parceiro)
{
    m_nota = LerManifesto(EmpresaAtual, numero, serie, parceiro);
    m_inserindo = false;
    (m_nota.interestadual ? RadioInterestadual : RadioEstadual)->setChecked(true);
    mostrar();
}

void TFormNFMF::habilitarItens()
{
    for (QLineEdit *e : {EditProduto, EditQtde, EditValorUnit}) e->setEnabled(m_inserindo);
    for (QLineEdit *e : {EditNumero, EditSerie, EditEmissao, EditSaida}) e->setReadOnly(!m_inserindo);
    TBGravar->setEnabled(m_inserindo);
    TBExcluir->setEnabled(!m_inserindo && m_nota.codigo > 0);
}

void TFormNFMF::mostrar()
{
    if (m_inserindo || m_nota.codigo > 0) {
        EditNumero->setText(m_nota.numero > 0 ? QString::number(m_nota.numero) : EditNumero->text());
        EditSerie->setText(m_nota.serie);
        if (m_nota.emissao.isValid()) EditEmissao->setText(textoDataManifesto(m_nota.emissao));
        if (m_nota.saida.isValid()) EditSaida->setText(textoDataManifesto(m_nota.saida));
        EditLancamento->setText(m_nota.lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        EditCliente->setText(QString::number(m_nota.parceiro()));
        EditClienteDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), m_nota.parceiro())));
        EditCFOP->setText(m_nota.cfop());
    } else {
        for (QLineEdit *e : {EditNumero, EditSerie, EditEmissao, EditSaida, EditLancamento, EditCliente, EditClienteDes, EditCFOP}) e->clear();
    }
    if (!m_nota.itens.isEmpty()) {
        try {
            RecalcularManifesto(m_nota);
        } catch (const Excecao &) {
            // a product without a tax group shows no tax until the save names it
        }
    }
    GridItens->setRowCount(int(m_nota.itens.size()));
    for (int i = 0; i < m_nota.itens.size(); ++i) {
        const TItemNFManifesto &it = m_nota.itens[i];
        GridItens->setItem(i, 0, new QTableWidgetItem(QString::number(it.produto)));
        GridItens->setItem(i, 1, new QTableWidgetItem(it.descricao));
        GridItens->setItem(i, 2, new QTableWidgetItem(it.quantidade.paraTextoBR(0)));
        GridItens->setItem(i, 3, new QTableWidgetItem(it.valor.paraTextoBR(2)));
    }
    LabelBase->setText(m_nota.baseIcms.paraTextoBR(2));
    LabelIcms->setText(m_nota.icms.paraTextoBR(2));
    LabelProdutos->setText(m_nota.produtos.paraTextoBR(2));
    LabelDesconto->setText(m_nota.desconto.paraTextoBR(2));
    LabelTotal->setText(m_nota.total.paraTextoBR(2));
    habilitarItens();
}

void TFormNFMF::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaComDigitacao(m_inserindo, [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
