/*
 * Runs the window that enters, shows, cancels and prints producer entry invoices, with m_nota as
 * the working copy behind the widgets. Novo starts an empty invoice; Enter on the last field of an
 * item or instalment hands it to the service, which works on m_nota, while the header is read from
 * the widgets at Gravar. After a save or a cancellation, Carregar reads the invoice again and
 * returns to viewing. m_inserindo separates typing from viewing, and the editing handlers return
 * early without it. The operation comes before the supplier, and the supplier before products and
 * CFOP, since each later search depends on the earlier choice.
 */
#include "purchasing/orders/produtor/FormNFProd.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/FormAguarde.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "framework/text/TextoParaValor.h"
#include "purchasing/orders/produtor/ProdutoNotaProdutor.h"
#include "sales/invoicing/ImpressaoNotasTexto.h"

#include <QApplication>
#include <QComboBox>

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// An invalid date shows as an empty field. The format has to match the one lerCabecalho and
// SairSaida parse, or a shown date would not read back.
QString dataNP(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString valorNP(const Decimal &v) { return v.paraTextoBR(2, true); }

// The same expression is displayed and searched with like, so a search matches the text the user
// sees, for example a description "Compra" with status G as "Compra - G".
const QString kDescricaoOperacaoNP = QStringLiteral("Cast(opnfdes||' '||'-'||' '||Cast(opnfsta as varchar(2)) as varchar(254))");

} // namespace

// Creates the widgets, then connects them, then shows an empty invoice. The order matters: the
// lookups take existing edits and buttons, the event filter is installed on the edits found at
// that moment, and Carregar writes to widgets on several pages.
TFormNFProd::TFormNFProd(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormNFProd"));
    // Qt deletes the window once a close is accepted, so it must be created with new, and the
    // destructor has to clear the global pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrada de Nota Fiscal de Produtor"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QString::fromUtf8(TServicoNotaProdutor::Titulo), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, TBotaoBarra{"tbImprimir", "&Imprimir", "Imprime a nota fiscal"}, BotaoBuscar, BotaoAjuda, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    // Read-only fields also lose keyboard focus, so Tab passes straight from one typed field to
    // the next.
    const auto edit = [](QWidget *p, const QString &nome, bool leitura = false) {
        auto *e = new QLineEdit(p);
        e->setObjectName(nome);
        e->setReadOnly(leitura);
        if (leitura) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    // An empty label takes no grid column, which keeps a search button and a description beside
    // their code. In the operation row the label is in column 0, the code in 1, the button in 2
    // and the description in 3.
    const auto linha = [](QGridLayout *g, QWidget *p, int l, const QList<std::pair<QString, QWidget *>> &ws) {
        int c = 0;
        for (const auto &[rotulo, w] : ws) {
            if (!rotulo.isEmpty()) g->addWidget(new QLabel(rotulo, p), l, c++);
            g->addWidget(w, l, c++);
        }
    };
    auto *cab = new QWidget(corpo());
    auto *gc = new QGridLayout(cab);
    v->addWidget(cab);
    EditOperacao = edit(cab, QStringLiteral("EditOperacao"));
    auto *bbOpNF = new QPushButton(QStringLiteral("..."), cab);
    bbOpNF->setObjectName(QStringLiteral("bbOpNF"));
    EditOperacaoDes = edit(cab, QStringLiteral("EditOperacaoDes"), true);
    EditFornecedor = edit(cab, QStringLiteral("EditFornecedor"));
    auto *bbForn = new QPushButton(QStringLiteral("..."), cab);
    bbForn->setObjectName(QStringLiteral("bbForn"));
    EditFornecedorDes = edit(cab, QStringLiteral("EditFornecedorDes"), true);
    linha(gc, cab, 0, {{QStringLiteral("Operação"), EditOperacao}, {QString(), bbOpNF}, {QString(), EditOperacaoDes}});
    linha(gc, cab, 1, {{QStringLiteral("Fornecedor"), EditFornecedor}, {QString(), bbForn}, {QString(), EditFornecedorDes}});
    EditNumero = edit(cab, QStringLiteral("EditNumero"), true);
    EditSerie = edit(cab, QStringLiteral("EditSerie"), true);
    EditStatus = edit(cab, QStringLiteral("EditStatus"), true);
    EditEmissao = edit(cab, QStringLiteral("EditEmissao"));
    EditSaida = edit(cab, QStringLiteral("EditSaida"));
    // With this mask an untouched field reads as "//", not as an empty text. Code that uses the
    // date therefore has to test whether it parses; an isEmpty test would take a blank date as
    // filled in.
    EditSaida->setInputMask(QStringLiteral("99/99/9999;_"));
    EditLancamento = edit(cab, QStringLiteral("EditLancamento"), true);
    ComboFrete = new QComboBox(cab);
    ComboFrete->setObjectName(QStringLiteral("ComboFrete"));
    // lerCabecalho stores the item data, not the label, while mostrar selects by position, so FOB
    // has to remain at index 1.
    ComboFrete->addItem(QStringLiteral("C - CIF"), QStringLiteral("C"));
    ComboFrete->addItem(QStringLiteral("F - FOB"), QStringLiteral("F"));
    linha(gc, cab, 2, {{QStringLiteral("Número"), EditNumero}, {QStringLiteral("Série"), EditSerie}, {QStringLiteral("Status"), EditStatus}});
    linha(gc, cab, 3, {{QStringLiteral("Emissão"), EditEmissao}, {QStringLiteral("Saída"), EditSaida}, {QStringLiteral("Lançamento"), EditLancamento}, {QStringLiteral("Frete"), ComboFrete}});
    EditFrete = edit(cab, QStringLiteral("EditFrete"));
    EditSeguro = edit(cab, QStringLiteral("EditSeguro"));
    EditDesconto = edit(cab, QStringLiteral("EditDesconto"));
    EditIsento = edit(cab, QStringLiteral("EditIsento"));
    EditOutros = edit(cab, QStringLiteral("EditOutros"));
    EditTotal = edit(cab, QStringLiteral("EditTotal"), true);
    EditProdutos = edit(cab, QStringLiteral("EditProdutos"));
    linha(gc, cab, 4, {{QStringLiteral("Frete"), EditFrete}, {QStringLiteral("Seguro"), EditSeguro}, {QStringLiteral("Desconto"), EditDesconto}});
    linha(gc, cab, 5, {{QStringLiteral("Isento"), EditIsento}, {QStringLiteral("Outros"), EditOutros}, {QStringLiteral("Total da Nota"), EditTotal}});
    linha(gc, cab, 6, {{QStringLiteral("Vl. Produtos"), EditProdutos}});
    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    v->addWidget(PageControl, 1);
    // "Itens"
    auto *itens = new QWidget;
    PageControl->addTab(itens, QStringLiteral("Itens"));
    auto *vi = new QVBoxLayout(itens);
    PainelItem = new QWidget(itens);
    PainelItem->setObjectName(QStringLiteral("PainelItem"));
    auto *gi = new QGridLayout(PainelItem);
    gi->setContentsMargins(0, 0, 0, 0);
    vi->addWidget(PainelItem);
    // The keys name the edits in Item and are also the names mostrarErro looks up from a refused
    // item, so a renamed key must change in both places. The list order gives the place on the
    // panel.
    const QList<std::pair<const char *, const char *>> campos{
        {"produto", "Produto"}, {"embalagem", "Emb."},       {"descricao", "Descrição"}, {"unidade", "UN"},         {"mult", "Mult."},
        {"qtde", "Qtde"},       {"total", "Vl. Total"},      {"desconto", "Desconto"},   {"aliqicms", "Alíq. ICMS"}, {"bcicms", "B.C. ICMS"},
        {"isento", "Isento"},   {"outros", "Outros"},        {"bcst", "B.C. Subst."},    {"vlst", "Vl. Subst."},    {"outrasdesp", "Outras Desp."},
        {"ipi", "IPI"},         {"cfop", "CFOP"},            {"cst", "CST"}};
    int k = 0;
    for (const auto &[chave, rotulo] : campos) {
        // These four are filled by the product search and cannot be typed.
        const bool leitura = QLatin1String(chave) == QLatin1String("descricao") || QLatin1String(chave) == QLatin1String("unidade") ||
                             QLatin1String(chave) == QLatin1String("mult") || QLatin1String(chave) == QLatin1String("embalagem");
        // The edit is created under itens, but adding it to the panel's layout makes it a child of
        // PainelItem. The focus handler relies on that parent to tell the item fields from the
        // rest of the window.
        QLineEdit *e = edit(itens, QStringLiteral("EditItem_") + QLatin1String(chave), leitura);
        Item[QLatin1String(chave)] = e;
        // Six fields share a pair of grid rows, label above edit: k = 7 puts the label in row 2,
        // column 1 and the edit in row 3, column 1.
        gi->addWidget(new QLabel(QString::fromUtf8(rotulo), itens), (k / 6) * 2, k % 6);
        gi->addWidget(e, (k / 6) * 2 + 1, k % 6);
        ++k;
    }
    bbPro = new QPushButton(QStringLiteral("Pro."), itens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbseta = new QPushButton(QStringLiteral(">"), itens);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    // Clicking this button leaves the focus in the product field, so switching the search mode
    // does not end its editing and start a search.
    bbseta->setFocusPolicy(Qt::NoFocus);
    // After the loop k is 18, so these two buttons go to rows 6 and 7, in the column after the six
    // used by the fields.
    gi->addWidget(bbPro, (k / 6) * 2, 6);
    gi->addWidget(bbseta, (k / 6) * 2 + 1, 6);
    auto *bbCFOP = new QPushButton(QStringLiteral("..."), itens);
    bbCFOP->setObjectName(QStringLiteral("bbCFOP"));
    auto *bbCST = new QPushButton(QStringLiteral("..."), itens);
    bbCST->setObjectName(QStringLiteral("bbCST"));
    gi->addWidget(bbCFOP, 0, 6);
    gi->addWidget(bbCST, 1, 6);
    GridItens = new QTableWidget(0, 8, itens);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("UN"), QStringLiteral("Mult."),
                                          QStringLiteral("Qtde"), QStringLiteral("Vl. Total"), QStringLiteral("CFOP"), QStringLiteral("CST")});
    vi->addWidget(GridItens, 1);
    // "Condições de Pagamento"
    auto *pg = new QWidget;
    pg->setObjectName(QStringLiteral("TabParcelas"));
    // The page is kept so that the focus handler can tell whether the focus is leaving the
    // instalment fields.
    TabParcelas = pg;
    PageControl->addTab(pg, QStringLiteral("Condições de Pagamento"));
    auto *vp = new QVBoxLayout(pg);
    auto *gp = new QGridLayout;
    vp->addLayout(gp);
    EditParcela = edit(pg, QStringLiteral("Edit16"));
    EditCobranca = edit(pg, QStringLiteral("EditTCCod"));
    auto *bbTC = new QPushButton(QStringLiteral("..."), pg);
    bbTC->setObjectName(QStringLiteral("bbTC"));
    EditCobrancaDes = edit(pg, QStringLiteral("EditTCDes"), true);
    EditValorParcela = edit(pg, QStringLiteral("EditnfpgV"));
    EditVencimento = edit(pg, QStringLiteral("MkVenc"));
    EditVencimento->setInputMask(QStringLiteral("99/99/9999;_"));
    linha(gp, pg, 0, {{QStringLiteral("Parcela"), EditParcela}, {QStringLiteral("Cobrança"), EditCobranca}, {QString(), bbTC},
                      {QString(), EditCobrancaDes}, {QStringLiteral("Valor"), EditValorParcela}, {QStringLiteral("Vencimento"), EditVencimento}});
    GridParcelas = new QTableWidget(0, 5, pg);
    GridParcelas->setObjectName(QStringLiteral("GridParcelas"));
    GridParcelas->setHorizontalHeaderLabels({QStringLiteral("Parcela"), QStringLiteral("Cobrança"), QStringLiteral("Descrição"), QStringLiteral("Valor"),
                                             QStringLiteral("Vencimento")});
    vp->addWidget(GridParcelas, 1);
    auto *obs = new QWidget;
    PageControl->addTab(obs, QStringLiteral("Observação"));
    auto *vo = new QVBoxLayout(obs);
    MemoObs = new QPlainTextEdit(obs);
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    vo->addWidget(MemoObs);
    for (QTableWidget *t : {GridItens, GridParcelas}) {
        // Grid cells are not editable because the rows mirror the lists in m_nota.
        // EditarItemDaLinha uses the row number as the list index, so the rows must keep the order
        // of the list.
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
    }

    // the window runs the exits of operation and supplier: the lookup first, then its rules
    connect(EditOperacao, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            // The lookup fills the description, and AplicarOperacao takes an empty description as
            // an unknown code, so the two calls cannot change places.
            if (m_inserindo && !EditOperacao->text().trimmed().isEmpty()) m_lookupOperacao->Pesquisar(EditOperacao);
            AplicarOperacao();
        });
    });
    connect(EditFornecedor, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!m_inserindo || EditFornecedor->text().trimmed().isEmpty()) return;
            // The supplier waits for the operation because applying another operation clears the
            // supplier again.
            if (EditOperacaoDes->text().trimmed().isEmpty()) {
                MostrarMensagem(QStringLiteral("Informe a operação desta nota fiscal."), tmAdvertencia);
                EditFornecedor->clear();
                return;
            }
            // Products are searched by supplier, so items already entered pin it. With supplier 7
            // applied and an item entered, typing 9 puts 7 back, and the search below restores its
            // description.
            if (!m_nota.itens.isEmpty() && EditFornecedor->text().trimmed().toInt() != m_fornecedorAplicado) {
                MostrarMensagem(QStringLiteral("O fornecedor não pode ser alterado quando se tem item lançado!"), tmInformacao);
                EditFornecedor->setText(QString::number(m_fornecedorAplicado));
            }
            m_lookupFornecedor->Pesquisar(EditFornecedor);
            // A code is remembered only when its description was found; otherwise 0 marks that no
            // supplier is applied.
            m_fornecedorAplicado = EditFornecedorDes->text().trimmed().isEmpty() ? 0 : EditFornecedor->text().trimmed().toInt();
        });
    });
    // The first query resolves a typed code and the second lists by description. Both carry the
    // same filters, entry nature, type CP and not inactive, so a code refused when typed is not
    // offered by the list either.
    m_lookupOperacao = VincularLookupCodigo(EditOperacao, bbOpNF,
                         QStringLiteral("select ") + kDescricaoOperacaoNP +
                             QStringLiteral(" as Descrição from opnf where (opnfcod = :0) and (opnfnat = 'E') and (opnftopnfcod in ('CP')) and opnfsit <> 'I' "),
                         QStringLiteral("select opnfcod,") + kDescricaoOperacaoNP +
                             QStringLiteral(" as Descrição from opnf where (opnfnat = 'E') and opnfsit <> 'I' and (opnftopnfcod in ('CP')) and (") +
                             kDescricaoOperacaoNP + QStringLiteral(" like :0) order by Descrição"),
                         {EditOperacaoDes});
    m_lookupFornecedor = VincularLookupCodigo(EditFornecedor, bbForn, QStringLiteral("select pardes from forn join par on forparcod= :0 and forparcod=parcod"),
                         QStringLiteral("select forparcod as Código, pardes as Descrição,parcnpjcpf as CNPJ from forn join par on pardes like :0 "
                                        "and forparcod = parcod order by pardes"),
                         {EditFornecedorDes});
    connect(EditCobranca, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!EditCobranca->text().trimmed().isEmpty()) m_lookupCobranca->Pesquisar(EditCobranca);
        });
    });
    m_lookupCobranca = VincularLookupCodigo(EditCobranca, bbTC, QStringLiteral("select tcdes as Descrição from tc where (tccod = :0) "),
                         QStringLiteral("select tccod,tcdes as Descrição from tc where tcdes like :0 order by Descrição"), {EditCobrancaDes});

    connect(tbNovo, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Novo(); }); });
    // Gravar catches the service's errors itself, because it has to send the focus to the field at
    // fault and tell its caller whether the invoice was saved.
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    // a saved invoice is never edited in this window
    connect(tbAlterar, &QToolButton::clicked, this, [this] { exigirDireito(TDireito::Alterar); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { Excluir(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Buscar(); }); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    connect(Item[QStringLiteral("produto")], &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { CarregarProduto(); }); });
    connect(bbPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarProdutos(); }); });
    // The caption is the search mode itself: it cycles from "Pro." to "Ref." to "C.B." and back,
    // and the searches and the key filter read it from the button. Changing a caption means
    // changing those comparisons too.
    connect(bbseta, &QPushButton::clicked, this, [this] {
        const QString t = bbPro->text();
        bbPro->setText(t == QLatin1String("Pro.") ? QStringLiteral("Ref.") : t == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
    });
    connect(Item[QStringLiteral("total")], &QLineEdit::editingFinished, this, [this] { SairTotalItem(); });
    connect(Item[QStringLiteral("aliqicms")], &QLineEdit::editingFinished, this, [this] { SairAliquotaItem(); });
    connect(EditSaida, &QLineEdit::editingFinished, this, [this] { SairSaida(); });
    connect(EditParcela, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairParcela(); }); });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) { ExecutarTratandoExcecao([this, linha] { EditarItemDaLinha(linha); }); });
    // the CFOP needs the supplier: its origin is the supplier's state against the company's
    QLineEdit *cfop = Item[QStringLiteral("cfop")];
    // Shared by typing a CFOP and by its search button. It clears the CFOP on refusal, so no code
    // stays that was never checked against the supplier's origin.
    const auto exigirFornecedor = [this, cfop] {
        if (!EditFornecedorDes->text().trimmed().isEmpty()) return true;
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        cfop->clear();
        return false;
    };
    connect(cfop, &QLineEdit::editingFinished, this, [this, cfop, exigirFornecedor] {
        ExecutarTratandoExcecao([this, cfop, exigirFornecedor] {
            if (!m_inserindo || cfop->text().trimmed().isEmpty() || !exigirFornecedor()) return;
            // The origin fills :1 of both CFOP queries, after the typed text in :0. It is worked
            // out before each search because the supplier may have changed since the last one.
            m_lookupCFOP->ParametrosAdicionais = {OrigemCFOPNotaProdutor(EditFornecedor->text().trimmed().toInt(), EmpresaAtual)};
            m_lookupCFOP->Pesquisar(cfop);
        });
    });
    connect(bbCFOP, &QPushButton::clicked, this, [this, bbCFOP, exigirFornecedor] {
        ExecutarTratandoExcecao([this, bbCFOP, exigirFornecedor] {
            if (!m_inserindo || !exigirFornecedor()) return;
            m_lookupCFOP->ParametrosAdicionais = {OrigemCFOPNotaProdutor(EditFornecedor->text().trimmed().toInt(), EmpresaAtual)};
            m_lookupCFOP->Pesquisar(bbCFOP);
        });
    });
    m_lookupCFOP = VincularLookupCodigo(cfop, bbCFOP, QStringLiteral("select cfopcod as Código from cfop where cfopcod = :0 and cfopnat='E' and cfoporig = :1"),
                                        QStringLiteral("select cfopcod as Código,cast(cfopdes as varchar(200)) as Descrição from cfop "
                                                       "where cast(cfopcod as varchar(254)) like :0 and cfopnat='E' and cfoporig = :1 order by cfopcod"),
                                        {});
    QLineEdit *cst = Item[QStringLiteral("cst")];
    m_lookupCST = VincularLookupCodigo(cst, bbCST, QStringLiteral("select cstcod from cst where cstcod = :0"),
                                       QStringLiteral("select cstcod as CST, csttributacao as DESCRICAO, cstorigem as ORIGEM from cst "
                                                      "where cast(cstorigem as varchar(254)) like :0 order by csttributacao"),
                                       {});
    // The item keeps the CST as text, unlike the CFOP, which is read as a number, so its lookup
    // must not be limited to digits.
    m_lookupCST->SomenteNumeros = false;
    // the keys each input takes
    for (QLineEdit *e : {EditFrete, EditSeguro, EditDesconto, EditIsento, EditOutros, EditProdutos, EditValorParcela, Item[QStringLiteral("qtde")],
                         Item[QStringLiteral("total")], Item[QStringLiteral("desconto")], Item[QStringLiteral("aliqicms")], Item[QStringLiteral("bcicms")],
                         Item[QStringLiteral("isento")], Item[QStringLiteral("outros")], Item[QStringLiteral("bcst")], Item[QStringLiteral("vlst")],
                         Item[QStringLiteral("outrasdesp")], Item[QStringLiteral("ipi")]})
        TCompCtrl::Create(e)->SomenteValorDecimal();
    // The instalment number and the CFOP are read with toInt, which gives 0 for a text with any
    // other character.
    TCompCtrl::Create(EditParcela)->SomenteNumeros();
    TCompCtrl::Create(cfop)->SomenteNumeros();
    // a product code takes digits only when searched by code
    InstalarRotinaTecla(Item[QStringLiteral("produto")], [this](QChar &t) {
        // Characters below 0x20 are control keys such as Backspace and must pass, or the field
        // could not be corrected. The mode is read at each key, so a switch takes effect at once.
        if (bbPro->text() == QLatin1String("Pro.") && t.unicode() >= 0x20) FiltrarTeclaNumerica(t);
    });
    // Must come after the last edit is created, since findChildren sees just the ones that exist
    // now. The filter is what lets Enter store an item or an instalment.
    for (QLineEdit *e : findChildren<QLineEdit *>()) e->installEventFilter(this);
    // leaving the item panel, or the instalment page, for another control of this window
    // clears what was typed there
    m_focoSaindo = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // The focus also leaves when a message box or a search list opens, or when another
        // application comes forward. Then agora is null or belongs to another window, and the
        // typed values must survive until the user returns.
        if (!antes || !agora || agora->window() != this) return;
        if (PainelItem->isAncestorOf(antes) && !PainelItem->isAncestorOf(agora)) limparItem();
        if (TabParcelas->isAncestorOf(antes) && !TabParcelas->isAncestorOf(agora)) limparParcela();
    });
    definirKeyPreview(true);
    FormNFProd = this;
    // Number 0 reads nothing from the database: the window opens in viewing mode on an empty
    // invoice.
    Carregar(0, 0, QString());
}

TFormNFProd::~TFormNFProd()
{
    // the children go after this body: no focus change may reach them
    disconnect(m_focoSaindo);
    // A later window may have taken over the global pointer; it is cleared only if it still refers
    // to this one.
    if (FormNFProd == this) FormNFProd = nullptr;
}

// Sets what can be typed and which buttons work. It reads the number and status in m_nota to
// decide on excluding and printing, so m_nota must already hold the invoice to be shown, as in
// Carregar and Novo.
void TFormNFProd::definirEstado(bool inserindo)
{
    m_inserindo = inserindo;
    tbNovo->setEnabled(!inserindo);
    tbAlterar->setEnabled(false);   // a saved invoice is never edited here
    tbGravar->setEnabled(inserindo);
    tbExcluir->setEnabled(!inserindo && m_nota.numero > 0 && m_nota.status != QLatin1String("EX"));
    tbImprimir->setEnabled(!inserindo && m_nota.numero > 0 && m_nota.status != QLatin1String("EX"));
    tbBuscar->setEnabled(!inserindo);
    for (QLineEdit *e : {EditOperacao, EditFornecedor, EditEmissao, EditSaida, EditProdutos, EditFrete, EditSeguro, EditDesconto, EditIsento, EditOutros,
                         EditParcela, EditCobranca, EditValorParcela, EditVencimento})
        e->setReadOnly(!inserindo);
    for (QLineEdit *e : Item) e->setEnabled(inserindo);
    for (QLabel *l : PainelItem->findChildren<QLabel *>()) l->setEnabled(inserindo);   // the item labels too
    for (QPushButton *b : {bbPro, bbseta}) b->setEnabled(inserindo);
    // The order check belongs to the operation being typed. It is reset below when typing ends, so
    // the next new invoice starts with the freight type open until its operation is applied.
    ComboFrete->setEnabled(inserindo && !m_consisteComPedido);
    if (!inserindo) {
        // AplicarOperacao may have opened this field for an accounting operation, and it is not in
        // the list above, so it has to be locked again here.
        EditLancamento->setReadOnly(true);
        m_consisteComPedido = false;
    }
    MemoObs->setReadOnly(!inserindo);
}

// Copies m_nota to the widgets. The descriptions of operation and supplier are not part of the
// header copied here, so they are queried again from the codes.
void TFormNFProd::mostrar()
{
    const TNotaProdutor &n = m_nota;
    const auto cod = [](int c) { return c > 0 ? QString::number(c) : QString(); };
    // Keeps anything that listens to these two edits from reacting to texts set by the program as
    // if the user had typed them.
    QSignalBlocker b1(EditOperacao), b2(EditFornecedor);
    EditOperacao->setText(cod(n.operacao));
    EditOperacaoDes->setText(n.operacao > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select ") + kDescricaoOperacaoNP +
                                                                         QStringLiteral(" from opnf where opnfcod = :0"),
                                                                         n.operacao))
                                            : QString());
    EditFornecedor->setText(cod(n.fornecedor));
    EditFornecedorDes->setText(n.fornecedor > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), n.fornecedor))
                                                : QString());
    EditNumero->setText(cod(n.numero));
    EditSerie->setText(n.serie);
    // A new invoice has no number yet but does have a status to show; an empty window in viewing
    // mode shows none.
    EditStatus->setText(n.numero > 0 || m_inserindo ? n.status : QString());
    EditEmissao->setText(dataNP(n.emissao));
    EditSaida->setText(dataNP(n.saida));
    EditLancamento->setText(n.lancamento.isValid() ? n.lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    EditFrete->setText(valorNP(n.frete));
    // Stays blank on a new invoice, because a value there is taken by SairTotalItem as typed by
    // the user and used to share the discount.
    EditProdutos->setText(n.numero > 0 ? valorNP(n.produtos) : QString());
    EditSeguro->setText(valorNP(n.seguro));
    EditDesconto->setText(valorNP(n.desconto));
    EditIsento->setText(valorNP(n.isento));
    EditOutros->setText(valorNP(n.outros));
    MemoObs->setPlainText(n.observacao);
    // Any stored value other than "F", an empty one included, shows as CIF.
    ComboFrete->setCurrentIndex(n.tipoFrete == QLatin1String("F") ? 1 : 0);
    mostrarItens();
}

void TFormNFProd::mostrarItens()
{
    // The totals are computed on a copy so that showing the lists does not alter the working
    // invoice. A saved invoice shows its stored total and an unsaved one the computed total.
    TNotaProdutor copia = m_nota;
    TServicoNotaProdutor::CalcularTotais(copia);
    EditTotal->setText(valorNP(m_nota.numero > 0 ? m_nota.total : copia.total));
    GridItens->setRowCount(int(m_nota.itens.size()));
    for (int l = 0; l < m_nota.itens.size(); ++l) {
        const TItemNotaProdutor &i = m_nota.itens[l];
        const QStringList t{QString::number(i.produto), i.descricao, i.unidade, i.mult.paraTextoBR(0, false), i.qtde.paraTextoBR(0, false),
                            valorNP(i.total), QString::number(i.cfop), i.cst};
        for (int c = 0; c < t.size(); ++c) GridItens->setItem(l, c, new QTableWidgetItem(t[c]));
    }
    GridParcelas->setRowCount(int(m_nota.parcelas.size()));
    for (int l = 0; l < m_nota.parcelas.size(); ++l) {
        const TParcelaNotaProdutor &p = m_nota.parcelas[l];
        // The number is padded to two digits, so 3 shows as 03.
        const QStringList t{QStringLiteral("%1").arg(p.numero, 2, 10, QLatin1Char('0')), QString::number(p.cobranca),
                            ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod=:0"), p.cobranca)).trimmed(), valorNP(p.valor),
                            dataNP(p.vencimento)};
        for (int c = 0; c < t.size(); ++c) GridParcelas->setItem(l, c, new QTableWidgetItem(t[c]));
    }
}

void TFormNFProd::limparParcela()
{
    for (QLineEdit *e : {EditParcela, EditCobranca, EditCobrancaDes, EditValorParcela, EditVencimento}) e->clear();
    // Forgetting the last number makes SairParcela check it again if the user types the same one
    // next.
    m_parcelaAoEntrar.clear();
}

void TFormNFProd::limparItem()
{
    for (QLineEdit *e : Item) e->clear();
    // Without this, typing the same product for the next item would look unchanged to
    // CarregarProduto and leave its packaging empty.
    m_produtoAoEntrar.clear();
}

// Supplier, number and series identify an invoice within the current company; a number of zero or
// less gives an empty one. m_nota is replaced first because both the state and the display are
// taken from it, and the item panel is cleared because it belongs to no stored item.
void TFormNFProd::Carregar(int fornecedor, int numero, const QString &serie)
{
    m_nota = numero > 0 ? TServicoNotaProdutor::Ler(EmpresaAtual, fornecedor, numero, serie) : TNotaProdutor();
    m_operacaoAplicada = m_nota.operacao;
    definirEstado(false);
    mostrar();
    limparItem();
}

void TFormNFProd::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    // Has to be saved before m_nota is replaced: Escape uses it to show this invoice again if the
    // new one is given up.
    m_mostradaAntes = {m_nota.fornecedor, m_nota.numero, m_nota.serie};
    m_nota = TNotaProdutor();
    m_nota.empresa = EmpresaAtual;
    // The date and time come from the server, so a wrong clock on the workstation does not reach
    // the invoice. Emission and exit start on the same day.
    m_nota.lancamento = DataHoraServidor();
    m_nota.emissao = m_nota.saida = m_nota.lancamento.date();
    // With zero as the applied operation, the first valid code typed counts as a change and its
    // rules are run.
    m_operacaoAplicada = m_fornecedorAplicado = 0;
    m_produtoAoEntrar.clear();
    m_parcelaAoEntrar.clear();
    // Comes before mostrar, which tests m_inserindo to decide whether the status is shown.
    definirEstado(true);
    mostrar();
    limparItem();
    EditOperacao->setFocus();
}

// Applies the rules of the typed operation once its description is known. It returns true when the
// code is the one already in force or has just been applied, and false when it is unknown, blocked
// by items or typed outside a new invoice.
bool TFormNFProd::AplicarOperacao()
{
    if (!m_inserindo) return false;
    const int operacao = EditOperacao->text().trimmed().toInt();
    // Passing through the field without changing the code must not clear the supplier again. An
    // empty field reads as 0 and matches the initial state.
    if (operacao == m_operacaoAplicada) return true;
    if (!m_nota.itens.isEmpty()) {
        MostrarMensagem(QStringLiteral("A operação da nota não pode ser alterada quando se tem item lançado!"), tmInformacao);
        // The old number is put back by the program, so the edit's signals are held for the rest
        // of this block.
        QSignalBlocker b(EditOperacao);
        EditOperacao->setText(m_operacaoAplicada > 0 ? QString::number(m_operacaoAplicada) : QString());
        return false;
    }
    // An unknown code leaves m_operacaoAplicada as it was, so the next exit from the field tries
    // again.
    if (EditOperacaoDes->text().trimmed().isEmpty()) return false;
    // the supplier is chosen again
    EditFornecedor->clear();
    EditFornecedorDes->clear();
    m_operacaoAplicada = operacao;
    // Two columns come back as a list. QList::value gives an empty value past the end, so a
    // missing row counts as neither accounting nor checked against an order.
    const QVariantList op = SelecionarValor(QStringLiteral("select opnfsta, opnfcped from opnf where opnfcod = :0"), operacao).toList();
    const QString status = ValorTexto(op.value(0)).trimmed();
    const bool contabil = status == QLatin1String("C");
    // an accounting-only operation never checks against an order; the freight type is typed
    // only when the operation does not
    m_consisteComPedido = !contabil && ValorTexto(op.value(1)).trimmed() == QLatin1String("S");
    ComboFrete->setEnabled(!m_consisteComPedido);
    // with G and GC operations the launch and emission dates stay the server's
    for (QLineEdit *e : {EditLancamento, EditEmissao}) {
        // Only status C opens the two dates, with a white background and a place in the Tab order.
        // The read-only flag of EditLancamento also decides later whether lerCabecalho takes the
        // typed launch date or keeps the one in m_nota.
        e->setReadOnly(!contabil);
        e->setFocusPolicy(contabil ? Qt::StrongFocus : Qt::NoFocus);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, contabil ? QColor(Qt::white) : QApplication::palette().color(QPalette::ToolTipBase));
        e->setPalette(p);
    }
    if (!contabil) {
        // The time is taken again when the operation is applied. The launch goes to m_nota as well
        // as to the field, since a locked field is not read at saving; the emission needs only the
        // field, which is read in any case.
        m_nota.lancamento = DataHoraServidor();
        EditLancamento->setText(m_nota.lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        EditEmissao->setText(dataNP(m_nota.lancamento.date()));
    }
    return true;
}

// Leaving the product field searches only when the code changed. Otherwise simply passing through
// it would wipe the packaging and description already found.
void TFormNFProd::CarregarProduto()
{
    if (!m_inserindo) return;
    // When searching by code, leading zeros are dropped before comparing, so 007 counts as the 7
    // already loaded. In references and barcodes they are significant and stay.
    QString texto = Item[QStringLiteral("produto")]->text().trimmed();
    while (bbPro->text() == QLatin1String("Pro.") && texto.startsWith(u'0')) texto.remove(0, 1);
    if (texto == m_produtoAoEntrar) return;
    LocalizarProduto();
}

void TFormNFProd::LocalizarProduto()
{
    QLineEdit *codigo = Item[QStringLiteral("produto")];
    QString texto = codigo->text().trimmed();
    while (bbPro->text() == QLatin1String("Pro.") && texto.startsWith(u'0')) texto.remove(0, 1);
    // What the previous product filled in goes first, so a failed or cancelled search cannot leave
    // its packaging under the new code.
    for (const char *c : {"embalagem", "descricao", "unidade", "mult"}) Item[QLatin1String(c)]->clear();
    // Recorded before the search, so leaving the field again with the same text does not repeat a
    // search that found nothing.
    m_produtoAoEntrar = texto;
    if (texto.isEmpty()) return;
    if (EditFornecedorDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        codigo->clear();
        m_produtoAoEntrar.clear();
        EditFornecedor->setFocus();
        return;
    }
    const int fornecedor = EditFornecedor->text().trimmed().toInt();
    const BuscaProduto busca = BuscaDoBotao(bbPro->text());
    const ProdutoEncontrado r = LocalizarProdutoNotaProdutor(texto, busca, EmpresaAtual, fornecedor);
    // A code that is not found opens the full list of products. ListarProdutos fills the item on
    // its own, so the rest of this method is skipped.
    if (r.produto <= 0) {
        ListarProdutos();
        return;
    }
    codigo->setText(QString::number(r.produto));
    // The text becomes the product code even when a reference or barcode was typed, and the
    // remembered value must follow it or the next exit would search again.
    m_produtoAoEntrar = codigo->text();
    // A single packaging is taken without asking; otherwise the user picks one from a list.
    if (r.embalagens == 1) {
        Item[QStringLiteral("embalagem")]->setText(QString::number(r.embalagem));
        Item[QStringLiteral("descricao")]->setText(r.descricao + u' ' + r.descricaoEmbalagem);
    } else {
        // the product's packagings (by barcode, those carrying it)
        const TConsultaProdutoNP c = ConsultaProdutosNotaProdutor(EmpresaAtual, fornecedor, r.produto,
                                                                  busca == BuscaProduto::CodigoBarras ? texto : QString());
        // The list returns the product code too, which is already known, so a temporary edit
        // receives it. Both temporaries live only until the choice has been copied.
        QLineEdit produto, descricao;
        PesquisarCodigoSemFonte({&produto, Item[QStringLiteral("embalagem")]}, {&descricao}, c.SQL, false, true, true, c.Parametros);
        // An empty packaging means that nothing was chosen; the code stays, but no packaging data
        // is loaded.
        if (Item[QStringLiteral("embalagem")]->text().trimmed().isEmpty()) return;
        Item[QStringLiteral("descricao")]->setText(descricao.text().trimmed());
    }
    // The question comes first because its answer may clear the panel. CarregarEmbalagem then
    // finds no product and does nothing; if the item is to be changed, it fills in the unit and
    // the multiple, which the question leaves alone.
    PerguntarItemExistente();
    CarregarEmbalagem();
}

void TFormNFProd::ListarProdutos()
{
    if (!m_inserindo) return;
    if (EditFornecedorDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        EditFornecedor->setFocus();
        return;
    }
    const TConsultaProdutoNP c = ConsultaProdutosNotaProdutor(EmpresaAtual, EditFornecedor->text().trimmed().toInt());
    // The edits are temporary receivers, in the order of the list's columns, so closing the list
    // without a choice leaves the item panel as it was.
    QLineEdit produto, embalagem, descricao, unidade, mult;
    PesquisarCodigoSemFonte({&produto, &embalagem}, {&descricao, &unidade, &mult}, c.SQL, false, true, true, c.Parametros);
    if (produto.text().trimmed().toInt() <= 0 || embalagem.text().trimmed().isEmpty()) return;
    // the chosen row fills the item as it stands in the list
    Item[QStringLiteral("produto")]->setText(produto.text().trimmed());
    // Marks the chosen code as already searched, so leaving the product field does not look it up
    // again.
    m_produtoAoEntrar = produto.text().trimmed();
    Item[QStringLiteral("embalagem")]->setText(embalagem.text().trimmed());
    Item[QStringLiteral("descricao")]->setText(descricao.text().trimmed());
    Item[QStringLiteral("unidade")]->setText(unidade.text().trimmed());
    // The multiple is shown as a whole number; any decimals in the list are dropped.
    Item[QStringLiteral("mult")]->setText(QString::number(TextoParaValor(mult.text()).parteInteira()));
    Item[QStringLiteral("qtde")]->setFocus();
}

// An item is identified by product and packaging together, so the same product in another
// packaging counts as a new item. Without a match the panel is left as it is and typing goes on.
void TFormNFProd::PerguntarItemExistente()
{
    const int produto = Item[QStringLiteral("produto")]->text().toInt(), embalagem = Item[QStringLiteral("embalagem")]->text().toInt();
    int achado = -1;
    for (int l = 0; l < m_nota.itens.size(); ++l)
        if (m_nota.itens[l].produto == produto && m_nota.itens[l].embalagem == embalagem) achado = l;
    if (achado < 0) return;
    const QString r = PerguntarRegistroExistente();
    // Changing copies the stored values to the panel and leaves the item in m_nota until
    // GravarItem is called, so giving up the change loses nothing.
    if (r == QLatin1String("mrAlterar")) {
        const TItemNotaProdutor &i = m_nota.itens[achado];
        const auto v = [](const Decimal &d) { return d.paraTextoBR(2, false); };
        Item[QStringLiteral("descricao")]->setText(i.descricao);
        Item[QStringLiteral("qtde")]->setText(i.qtde.paraTextoBR(0, false));
        for (const auto &[chave, valor] : {std::pair{"total", &i.total}, std::pair{"desconto", &i.desconto}, std::pair{"aliqicms", &i.aliqICMS},
                                           std::pair{"bcicms", &i.bcICMS}, std::pair{"isento", &i.isento}, std::pair{"outros", &i.outros},
                                           std::pair{"bcst", &i.bcST}, std::pair{"vlst", &i.vlST}, std::pair{"outrasdesp", &i.outrasDesp},
                                           std::pair{"ipi", &i.ipi}})
            Item[QLatin1String(chave)]->setText(v(*valor));
        Item[QStringLiteral("cfop")]->setText(i.cfop > 0 ? QString::number(i.cfop) : QString());
        Item[QStringLiteral("cst")]->setText(i.cst);
        Item[QStringLiteral("qtde")]->setFocus();
        return;
    }
    // Excluding takes the item out of m_nota at once and redraws the lists. Any answer other than
    // changing ends with an empty panel ready for another product.
    if (r == QLatin1String("mrExcluir")) {
        m_nota.itens.removeAt(achado);
        mostrarItens();
    }
    limparItem();
    Item[QStringLiteral("produto")]->setFocus();
}

void TFormNFProd::CarregarEmbalagem()
{
    const int produto = Item[QStringLiteral("produto")]->text().toInt(), embalagem = Item[QStringLiteral("embalagem")]->text().toInt();
    // The panel may have been cleared just before, by the question about an existing item; empty
    // texts read as 0 and end here.
    if (produto <= 0 || embalagem <= 0) return;
    const TEmbalagemProdutoNP e = CarregarEmbalagemNotaProdutor(EmpresaAtual, produto, embalagem);
    // When no unit is found the multiple is left blank too, so that a default number is not taken
    // for a real one.
    Item[QStringLiteral("mult")]->setText(e.unidade.isEmpty() ? QString() : QString::number(e.mult.parteInteira()));
    Item[QStringLiteral("unidade")]->setText(e.unidade);
}

// A double click on a row puts its product and packaging in the panel, so that
// PerguntarItemExistente finds the item and offers the same choices as typing its code again.
void TFormNFProd::EditarItemDaLinha(int linha)
{
    if (!m_inserindo || linha < 0 || linha >= m_nota.itens.size()) return;
    Item[QStringLiteral("produto")]->setText(QString::number(m_nota.itens[linha].produto));
    // Keeps the exit from the product field from searching the code and clearing what was just
    // loaded.
    m_produtoAoEntrar = Item[QStringLiteral("produto")]->text();
    Item[QStringLiteral("embalagem")]->setText(QString::number(m_nota.itens[linha].embalagem));
    Item[QStringLiteral("descricao")]->setText(m_nota.itens[linha].descricao);
    PerguntarItemExistente();
    CarregarEmbalagem();
}

void TFormNFProd::SairTotalItem()
{
    // A discount already in the field, typed or computed earlier, is never replaced; clearing it
    // lets the share be worked out again.
    if (!m_inserindo || !Item[QStringLiteral("desconto")]->text().trimmed().isEmpty()) return;
    // the products value typed from the paper invoice shares its discount among the items
    const Decimal produtos = TextoParaValor(EditProdutos->text()), desconto = TextoParaValor(EditDesconto->text());
    // Without a typed products value there is nothing to share by, and the division below would be
    // by zero.
    if (!(produtos > Decimal())) return;
    const Decimal total = TextoParaValor(Item[QStringLiteral("total")]->text());
    // The item takes the part of the discount that matches its part of the products: 200 out of
    // 1000, with a discount of 50, gives 10,00. Each item is rounded separately to two places.
    Item[QStringLiteral("desconto")]->setText((total * desconto / produtos).arredondadoPar(2).paraTextoBR(2, false));
}

// A positive rate sets the ICMS base to the item total less its discount: 200 less 10 gives
// 190,00. It overwrites a base typed before, and it needs the total and the discount to be filled
// in first. A zero rate leaves the base alone.
void TFormNFProd::SairAliquotaItem()
{
    if (!m_inserindo || !(TextoParaValor(Item[QStringLiteral("aliqicms")]->text()) > Decimal())) return;
    const Decimal base = TextoParaValor(Item[QStringLiteral("total")]->text()) - TextoParaValor(Item[QStringLiteral("desconto")]->text());
    Item[QStringLiteral("bcicms")]->setText(base.paraTextoBR(2, false));
}

void TFormNFProd::SairSaida()
{
    if (!m_inserindo) return;
    const QDate saida = QDate::fromString(EditSaida->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    const QDate emissao = QDate::fromString(EditEmissao->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A blank or partly typed date does not parse, so there is nothing to compare yet.
    if (!saida.isValid() || !emissao.isValid()) return;
    // warnings only: the date stays as typed
    if (saida < emissao) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser anterior à data de emissão."), tmAdvertencia);
        EditSaida->setFocus();
    } else if (m_nota.lancamento.isValid() && saida > m_nota.lancamento.date()) {
        MostrarMensagem(QStringLiteral("A data de saída não pode ser posterior à data atual."), tmAdvertencia);
        EditSaida->setFocus();
    }
}

void TFormNFProd::SairParcela()
{
    if (!m_inserindo) return;
    const QString texto = EditParcela->text().trimmed();
    // The question about an existing instalment is asked once per typed number; passing through
    // the field again keeps the values being changed.
    if (texto.isEmpty() || texto == m_parcelaAoEntrar) return;
    m_parcelaAoEntrar = texto;
    const int numero = texto.toInt();
    int achada = -1;
    for (int l = 0; l < m_nota.parcelas.size(); ++l)
        if (m_nota.parcelas[l].numero == numero) achada = l;
    // A number not in the list is a new instalment, and the rest of the line is simply typed.
    if (achada < 0) return;
    const QString r = PerguntarRegistroExistente();
    // The stored values go to the fields and the instalment stays in m_nota until IncluirParcela
    // is called. The return skips the clearing at the end, which would wipe them.
    if (r == QLatin1String("mrAlterar")) {
        const TParcelaNotaProdutor &p = m_nota.parcelas[achada];
        EditCobranca->setText(QString::number(p.cobranca));
        EditCobrancaDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod=:0"), p.cobranca)).trimmed());
        EditValorParcela->setText(p.valor.paraTextoBR(2, false));
        EditVencimento->setText(dataNP(p.vencimento));
        return;
    }
    if (r == QLatin1String("mrExcluir")) {
        // The service removes by instalment number, not by list position.
        TServicoNotaProdutor::ExcluirParcela(m_nota, numero);
        mostrarItens();
    }
    limparParcela();
}

void TFormNFProd::mostrarErro(const ErroNotaProdutor &e)
{
    // An error may carry a field without a message; then just the focus moves.
    if (!e.mensagem().isEmpty())
        MostrarMensagem(e.mensagem(), e.Campo == QLatin1String("qtde") || e.Campo == QLatin1String("mult") || e.Campo == QLatin1String("total")
                                          ? tmInformacao
                                          : tmAdvertencia);
    if (QLineEdit *w = Item.value(e.Campo)) {
        // A field on a hidden page cannot take the focus, so the item page, index 0, comes to the
        // front first.
        PageControl->setCurrentIndex(0);
        w->setFocus();
    }
    // Header and instalment fields are not in Item, so they have their own table. The names must
    // match the ones the service gives in Campo; an unknown name moves nothing.
    const QMap<QString, QWidget *> foco{{QStringLiteral("operacao"), EditOperacao}, {QStringLiteral("fornecedor"), EditFornecedor},
                                        {QStringLiteral("saida"), EditSaida},       {QStringLiteral("parcela"), EditParcela},
                                        {QStringLiteral("cobranca"), EditCobranca}, {QStringLiteral("valor"), EditValorParcela},
                                        {QStringLiteral("vencimento"), EditVencimento}};
    if (QWidget *w = foco.value(e.Campo)) w->setFocus();
}

// Builds an item from the panel and hands it to the service, which accepts it into m_nota or
// throws with the field at fault. It returns true only when the item was accepted.
bool TFormNFProd::GravarItem()
{
    if (!m_inserindo) return false;
    const auto v = [this](const char *c) { return TextoParaValor(Item[QLatin1String(c)]->text()); };
    TItemNotaProdutor i;
    i.produto = Item[QStringLiteral("produto")]->text().trimmed().toInt();
    i.embalagem = Item[QStringLiteral("embalagem")]->text().trimmed().toInt();
    i.descricao = Item[QStringLiteral("descricao")]->text();
    i.unidade = Item[QStringLiteral("unidade")]->text();
    i.mult = v("mult");
    i.qtde = v("qtde");
    i.total = v("total");
    i.desconto = v("desconto");
    i.aliqICMS = v("aliqicms");
    i.bcICMS = v("bcicms");
    i.isento = v("isento");
    i.outros = v("outros");
    i.bcST = v("bcst");
    i.vlST = v("vlst");
    i.outrasDesp = v("outrasdesp");
    i.ipi = v("ipi");
    i.cfop = Item[QStringLiteral("cfop")]->text().trimmed().toInt();
    i.cst = Item[QStringLiteral("cst")]->text().trimmed();
    // The service puts its questions through this callback, so it must be set before the call. Any
    // answer but yes counts as a refusal.
    m_servico.confirmar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    try {
        m_servico.GravarItem(m_nota, i);
    } catch (const ErroNotaProdutor &e) {
        // The panel keeps what was typed, so the user corrects one field and presses Enter again.
        mostrarErro(e);
        return false;
    }
    limparItem();
    mostrarItens();
    // Ready for the next item. The panel was cleared before, so this product field starts empty.
    Item[QStringLiteral("produto")]->setFocus();
    return true;
}

bool TFormNFProd::IncluirParcela()
{
    if (!m_inserindo) return false;
    // The description is tested rather than the code, since a code that does not exist has none.
    if (EditOperacaoDes->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a operação da nota fiscal de compra."), tmAdvertencia);
        return false;
    }
    if (EditEmissao->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe a data de emissão da nota."), tmAdvertencia);
        return false;
    }
    TParcelaNotaProdutor p;
    p.numero = EditParcela->text().trimmed().toInt();
    // A charge code without a description was not found, so 0 is passed and the service decides
    // about it.
    p.cobranca = EditCobrancaDes->text().trimmed().isEmpty() ? 0 : EditCobranca->text().trimmed().toInt();
    p.valor = TextoParaValor(EditValorParcela->text());
    // An unfinished date becomes an invalid QDate, which the service receives as it is.
    p.vencimento = QDate::fromString(EditVencimento->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    m_servico.confirmar = [](const QString &t) { return MostrarMensagem(t, tmConfirmacao) == mrYes; };
    try {
        // Today's date comes from the server, not from the workstation.
        m_servico.GravarParcela(m_nota, p, DataHoraServidor().date());
    } catch (const ErroNotaProdutor &e) {
        mostrarErro(e);
        return false;
    }
    limparParcela();
    mostrarItens();
    EditParcela->setFocus();
    return true;
}

// Moves the header from the widgets to m_nota just before saving. EditProdutos is not read, as its
// value serves only to share the discount among the items.
void TFormNFProd::lerCabecalho()
{
    TNotaProdutor &n = m_nota;
    n.empresa = EmpresaAtual;
    // A code counts only with its description found; otherwise 0 goes to the service, not the
    // number typed.
    n.operacao = EditOperacaoDes->text().trimmed().isEmpty() ? 0 : EditOperacao->text().trimmed().toInt();
    n.fornecedor = EditFornecedorDes->text().trimmed().isEmpty() ? 0 : EditFornecedor->text().trimmed().toInt();
    n.emissao = QDate::fromString(EditEmissao->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    n.saida = QDate::fromString(EditSaida->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    n.frete = TextoParaValor(EditFrete->text());
    n.seguro = TextoParaValor(EditSeguro->text());
    n.desconto = TextoParaValor(EditDesconto->text());
    n.isento = TextoParaValor(EditIsento->text());
    n.outros = TextoParaValor(EditOutros->text());
    n.observacao = MemoObs->toPlainText();
    n.tipoFrete = ComboFrete->currentData().toString();
    // The field is open only for accounting operations. For the others the launch set from the
    // server, seconds included, stays in m_nota.
    if (!EditLancamento->isReadOnly()) {
        QDateTime l = QDateTime::fromString(EditLancamento->text().trimmed(), QStringLiteral("dd/MM/yyyy hh:mm"));
        // A date typed without a time keeps the time of the current launch: over a launch at 14:30
        // the new date also gets 14:30. A text that fits neither format leaves the launch
        // unchanged.
        if (!l.isValid()) l = QDateTime(QDate::fromString(EditLancamento->text().trimmed(), QStringLiteral("dd/MM/yyyy")), n.lancamento.time());
        if (l.isValid()) n.lancamento = l;
    }
}

bool TFormNFProd::Gravar()
{
    // The result matters to FormClose, which passes this method on as the way to save before
    // leaving: false means that nothing was saved.
    if (!exigirDireito(TDireito::Incluir) || !m_inserindo) return false;
    // the focused code input's code must exist
    for (const auto &[codigo, descricao, rotulo] : {std::tuple{EditOperacao, EditOperacaoDes, "Operação da Nota Fiscal"},
                                                    std::tuple{EditFornecedor, EditFornecedorDes, "Parceiro"},
                                                    std::tuple{EditCobranca, EditCobrancaDes, "Cobrança"}})
        if (focusWidget() == codigo && !codigo->text().trimmed().isEmpty() && descricao->text().trimmed().isEmpty()) {
            // Clicking a tool button does not take the focus from the code field, so its exit, and
            // the search that fills the description, may not have run. This stops the save before
            // such a code is read as 0.
            MostrarMensagem(QStringLiteral("Código \"") + QString::fromUtf8(rotulo) + QStringLiteral("\" inexistente!"), tmAdvertencia);
            return false;
        }
    lerCabecalho();
    try {
        m_servico.Postar(m_nota);
    } catch (const ErroNotaProdutor &e) {
        // This type is caught before the general one because it names the field at fault, which
        // mostrarErro uses to place the focus.
        mostrarErro(e);
        return false;
    } catch (const Excecao &e) {
        // the typed invoice stays as it was, items and instalments with it
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reads back what was stored and leaves typing mode. It depends on Postar having put the
    // number in m_nota; with 0 the window would come up empty.
    Carregar(m_nota.fornecedor, m_nota.numero, m_nota.serie);
    return true;
}

bool TFormNFProd::Excluir()
{
    if (!exigirDireito(TDireito::Excluir) || m_inserindo || m_nota.numero <= 0) return false;
    // Status NA needs a plain confirmation. Any other status counts as already updated and goes on
    // only if the service allows cancelling such an invoice, with a question that says so.
    if (m_nota.status == QLatin1String("NA")) {
        if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) != mrYes) return false;
    } else if (TServicoNotaProdutor::PodeCancelarAtualizada()) {
        if (MostrarMensagem(QStringLiteral("Nota já atualizada!\r\nTem certeza que deseja excluir esta nota fiscal?"), tmConfirmacao) != mrYes)
            return false;
    } else {
        MostrarMensagem(QStringLiteral("Esta Nota Fiscal já foi atualizada!"), tmAdvertencia);
        return false;
    }
    try {
        m_servico.Cancelar(EmpresaAtual, m_nota.fornecedor, m_nota.numero, m_nota.serie);
    } catch (const ErroNotaProdutor &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    } catch (const Excecao &) {
        // Errors other than the service's own show a general text, without the cause.
        MostrarMensagem(QStringLiteral("Ocorreu erro ao tentar excluir nota."), tmAdvertencia);
        return false;
    }
    MostrarMensagem(QStringLiteral("Nota Excluída."), tmInformacao);
    // The invoice is read again with its new status, from which definirEstado decides whether it
    // can still be excluded or printed.
    Carregar(m_nota.fornecedor, m_nota.numero, m_nota.serie);
    return true;
}

bool TFormNFProd::Imprimir()
{
    if (m_inserindo || m_nota.numero <= 0) return false;
    const QVariant escolha = SelecionarImpressora();
    // An invalid value means that no printer was chosen, so nothing is printed.
    if (!escolha.isValid()) return false;
    MostrarAguarde(agImprimindo);
    try {
        // Supplier, number and series, together with the company, narrow the printing to the
        // invoice shown. Each condition carries its own parameter list, which is why :0 appears in
        // all three.
        ImprimirNotasFiscais(QString::number(EmpresaAtual), {QStringLiteral("nfparcod = :0"), {m_nota.fornecedor}}, {},
                             {QStringLiteral("nfnum = :0"), {m_nota.numero}}, {QStringLiteral("nfserie = :0"), {m_nota.serie}}, QStringLiteral("E"),
                             escolha.toList().value(0).toString(), QString(), QString(), QString(), 1, 0);
    } catch (...) {
        // The wait window must close on failure too; the exception then goes on to the caller,
        // which shows it.
        FecharAguarde();
        throw;
    }
    FecharAguarde();
    return true;
}

void TFormNFProd::Buscar()
{
    if (m_inserindo) return;
    // Temporary edits receive the first columns of the chosen row, so their order must match the
    // select: number, series, supplier. All three are needed to load the right invoice, as the
    // number alone may repeat among suppliers.
    QLineEdit numero, serie, fornecedor;
    // every non-cancelled purchase-type entry invoice of the company, whichever window entered it
    if (!PesquisarCodigoSemFonte({&numero, &serie, &fornecedor}, {},
                                 QStringLiteral("select nfnum,nfserie,nfparcod,nfempparcod,pardes from nf join par on cast(nfnum as varchar(254)) like :0 "
                                                "and nfempparcod = :1 and parcod=nfparcod join opnf on opnftopnfcod in ('CP') and opnfnat='E' "
                                                "and nfsta <> 'EX' and opnfcod=nfopnfcod order by nfnum"),
                                 false, true, true, {EmpresaAtual}))
        return;
    if (numero.text().toInt() > 0) Carregar(fornecedor.text().toInt(), numero.text().toInt(), serie.text().trimmed());
}

bool TFormNFProd::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && objeto == Item.value(QStringLiteral("cst"))) {
            // Wrapped because an exception must not leave a Qt event handler. Enter on the CST,
            // the last item field, stores the item, and returning true keeps the key from reaching
            // the edit as well.
            ExecutarTratandoExcecao([this] { GravarItem(); });
            return true;
        }
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && objeto == EditVencimento) {
            // The due date is the last instalment field, so Enter there stores the instalment in
            // the same way.
            ExecutarTratandoExcecao([this] { IncluirParcela(); });
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

void TFormNFProd::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape) {
        // The key is marked as used before any dialog opens, so nothing after this handler acts on
        // the same Escape.
        tecla = 0;
        if (!m_inserindo) {
            // Closing goes through FormClose.
            close();
            return;
        }
        // giving up a new invoice shows again the one shown before it
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes)
            Carregar(m_mostradaAntes.fornecedor, m_mostradaAntes.numero, m_mostradaAntes.serie);
        return;
    }
    // Ctrl with the arrows changes page; F1 opens this window's help
    TratarTeclasForm(nullptr, tecla, topicoAjudaJanela(), this, PageControl);
    // These keys were dealt with in the call above; zeroing them keeps the focused control from
    // acting on them again.
    if (tecla == Qt::Key_F1 || ((shift & Qt::ControlModifier) && (tecla == Qt::Key_Left || tecla == Qt::Key_Right))) tecla = 0;
    Q_UNUSED(sender);
}

void TFormNFProd::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // During typing the user may save, leave without saving or stay. Gravar goes in as a callback,
    // and a false result keeps the window open with the typed invoice.
    if (!ConfirmarSaidaComDigitacao(m_inserindo, [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
