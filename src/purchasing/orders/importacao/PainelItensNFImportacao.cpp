/*
 * Lets a user enter the items of an import invoice one at a time in a panel and lists them in a
 * grid below. The edits sit in the map Item under their database column names, and most methods
 * read and write the panel through that map, while the items themselves live in DM.Itens. Montar
 * has to run first, since it creates the edits the other methods use. Leaving the product edit
 * resolves the product and its packaging, leaving the total value suggests taxes, and Enter in the
 * SISCOMEX edit validates and writes the item. The last declaration typed is kept in
 * UltimaDeclaracao, shared with the owner, and prefills the next item.
 */
#include "purchasing/orders/importacao/PainelItensNFImportacao.h"

#include "purchasing/orders/importacao/CamposTelaNFImportacao.h"
#include "purchasing/orders/importacao/FormNFImportacaoIncluiItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"
#include "shell/DespachoRotinas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

// Creates no widgets. The declaration and the imported flag are held by reference, so later
// changes by the owner are seen here and both objects must outlive the panel.
TPainelItensNFImp::TPainelItensNFImp(TDMImportacao &dm, TDeclaracao &declaracao, const bool &importado, std::function<void()> lerCabecalho,
                                     std::function<void()> aoMudarItens, QWidget *janela)
    : DM(dm), UltimaDeclaracao(declaracao), Importado(importado), m_lerCabecalho(std::move(lerCabecalho)), m_aoMudarItens(std::move(aoMudarItens)),
      m_janela(janela)
{
}

// Writes the caption on bbPro, so it can only be called after Montar has created that button.
void TPainelItensNFImp::DefinirModo(ModoBuscaProduto modo)
{
    m_modo = modo;
    bbPro->setText(LegendaModoBusca(m_modo));
}

// Item is filled here and later read by column name, so a column used elsewhere in this class must
// get its edit in this method. The class's own layout is created here too, so it is meant to run
// once.
void TPainelItensNFImp::Montar()
{
    QWidget *pagina = this;
    auto *v = new QVBoxLayout(pagina);
    auto *painel = new QGroupBox(pagina);
    painel->setObjectName(QStringLiteral("PanelItem"));
    v->addWidget(painel);
    auto *g = new QGridLayout(painel);
    bbPro = novoBotaoFNI(painel, QStringLiteral("bbPro"), QStringLiteral("Pro."), QStringLiteral("Listagem de Produtos"));
    bbseta = novoBotaoFNI(painel, QStringLiteral("bbseta"), QStringLiteral(">"));
    auto *pro = novoEditFNI(painel, QStringLiteral("Edit10"));
    Item[QStringLiteral("nfiprocod")] = pro;
    EditProDes = novoEditFNI(painel, QStringLiteral("EditProDes"), true);
    Item[QStringLiteral("nfiuvedes")] = novoEditFNI(painel, QStringLiteral("EditUveDes"), true);
    Item[QStringLiteral("nfiuveun")] = novoEditFNI(painel, QStringLiteral("EditUN"), true);
    EditUveCod = novoEditFNI(painel, QStringLiteral("EditUveCod"));
    EditProRef = novoEditFNI(painel, QStringLiteral("EditProRef"));
    // The packaging code and the reference are never typed: sairProduto or the product list fills
    // them. IncluirItem still requires a packaging code above zero, so the hidden edit is part of
    // the item's identity.
    EditUveCod->hide();
    EditProRef->hide();
    // The hidden columns get real edits so that code walking Item, such as painelItem and Limpar,
    // treats them like the visible ones.
    for (const TCampoTelaFNI &c : kCamposOcultosFNI) {
        auto *e = novoEditFNI(painel, QString::fromLatin1(c.nome));
        e->setAccessibleName(QString::fromUtf8(c.rotulo));
        e->hide();
        Item[QString::fromLatin1(c.coluna)] = e;
    }
    sbaddpro = novoBotaoFNI(painel, QStringLiteral("sbaddpro"), QStringLiteral("+"), QStringLiteral("Cadastro de Produtos"));
    auto *h = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{bbPro, bbseta, pro, sbaddpro, EditProDes, Item[QStringLiteral("nfiuvedes")], Item[QStringLiteral("nfiuveun")]})
        h->addWidget(w);
    connect(sbaddpro, &QPushButton::clicked, this, [] { ExecutarTratandoExcecao([] { AbrirRotinaPorChave(QStringLiteral("formpro")); }); });
    // in mode "Pro." the code takes digits only
    InstalarRotinaTecla(pro, [this](QChar &c) {
        if (m_modo == ModoBuscaProduto::Produto) FiltrarTeclaNumerica(c);
    });
    g->addWidget(new QLabel(QStringLiteral("Produto"), painel), 0, 0);
    g->addLayout(h, 0, 1, 1, 11);
    // k counts cells, six label and edit pairs to a row, below the product row 0. For k = 7 the
    // row is 1 + 7 / 6 = 2, the label goes in column (7 % 6) * 2 = 2 and the edit in column 3.
    int k = 0;
    for (const TCampoTelaFNI &c : kCamposItemFNI) {
        auto *e = novoEditFNI(painel, QString::fromLatin1(c.nome));
        Item[QString::fromLatin1(c.coluna)] = e;
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), painel), 1 + k / 6, (k % 6) * 2);
        g->addWidget(e, 1 + k / 6, (k % 6) * 2 + 1);
        ++k;
        // The state combo takes the cell right after the exporter code and advances k itself, or
        // the next field would land on top of it. Not being a QLineEdit, it is outside Item, so
        // clearing, loading and saving handle it separately.
        if (QLatin1String(c.coluna) == QLatin1String("nfiimpcodexportador")) {
            cbDIUF = new QComboBox(painel);
            cbDIUF->setObjectName(QStringLiteral("cbDIUF"));
            cbDIUF->addItems(UFsDesembaraco());
            // Index -1 means no state chosen, which IncluirItem refuses.
            cbDIUF->setCurrentIndex(-1);
            g->addWidget(new QLabel(QStringLiteral("UF"), painel), 1 + k / 6, (k % 6) * 2);
            g->addWidget(cbDIUF, 1 + k / 6, (k % 6) * 2 + 1);
            ++k;
        }
    }
    // The operator[] of QMap inserts a null pointer for an unknown key, so the column names used
    // from here on must match columns created above.
    Item[QStringLiteral("nfiimpdecimportnum")]->setMaxLength(12);
    Item[QStringLiteral("nfiimpdecimportnum")]->setToolTip(QStringLiteral("Número da declaração de importação"));
    Item[QStringLiteral("nficfopcod")]->setMaxLength(4);
    for (const char *c : {"nficstcod", "nficstipicod", "nficstpiscofinscod"}) Item[QString::fromLatin1(c)]->setMaxLength(3);
    for (const char *c : kDatasItemFNI) Item[QString::fromLatin1(c)]->setInputMask(kMascaraDataFNI);
    QStringList titulos;
    for (const TCampoTelaFNI &c : kColunasGradeFNI) titulos << QString::fromUtf8(c.rotulo);
    GridItens = novaGradeFNI(pagina, QStringLiteral("DBGrid2"), titulos);
    v->addWidget(GridItens, 1);
    // The row number is used directly as an index into DM.Itens. The methods refuse input by
    // throwing Excecao, and an exception must not escape a Qt slot, hence the wrapper around the
    // calls.
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int l, int) { ExecutarTratandoExcecao([this, l] { AssociarProdutoItem(l); }); });
    connect(bbseta, &QPushButton::clicked, this, [this] {
        m_modo = ProximoModoBusca(m_modo);
        bbPro->setText(LegendaModoBusca(m_modo));
    });
    connect(bbPro, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!DM.editando()) return;
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) throw Excecao(QStringLiteral("Selecione o Fornecedor"));
            const TListaProdutos l = SqlListaProdutosFornecedor(IntImp(DM.NF, QStringLiteral("nfparcod")), EmpresaAtual);
            if (PesquisarCodigoSemFonte({Item[QStringLiteral("nfiprocod")], EditUveCod}, {}, l.sql, true, true, true, l.parametros)) {
                // The list delivers a product code and a packaging whatever the search mode is.
                // Emptying the remembered text keeps sairProduto from treating the code as
                // unchanged, and the switch to Produto makes it read the code as a product and
                // keep the packaging. The user's mode is restored afterwards.
                m_produtoAoEntrar.clear();
                const ModoBuscaProduto modo = m_modo;
                m_modo = ModoBuscaProduto::Produto;
                sairProduto();
                m_modo = modo;
            }
        });
    });
    // Has to come after the loop that places the edits, because it looks up the grid cell of each
    // fiscal edit to put the button and description beside it.
    vincularLookupsFiscaisItem(painel);
    // Leaving one of these rates or bases recalculates the tax it belongs to. The signal carries
    // no sender column, so the edit is captured and recalcularImposto finds the column from it.
    for (const char *c : {"nfialiqicms", "nfibcicms", "nfialiqpis", "nfibcpis", "nfialiqcofins", "nfibccofins", "nfiimpaliqii", "nfiimpbcii", "nfibcipi",
                          "nfialiqcredsn"}) {
        QLineEdit *e = Item[QString::fromLatin1(c)];
        connect(e, &QLineEdit::editingFinished, this, [this, e] { recalcularImposto(e); });
    }
    connect(Item[QStringLiteral("nfivl")], &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SugerirTributacaoItem(); }); });
}

// Wires the five fiscal codes to their lookups. CFOP gets a lookup of its own because its SQL
// depends on the supplier's state at the moment of use, while the other four have fixed
// statements.
void TPainelItensNFImp::vincularLookupsFiscaisItem(QWidget *painel)
{
    // each code edit with its list button and its description, side by side in the edit's cell
    // (the CSOSN's stay hidden with it)
    const auto ligar = [this, painel](const char *coluna, const char *botao, const char *descricao) {
        QLineEdit *e = Item[QString::fromLatin1(coluna)];
        auto *b = novoBotaoFNI(painel, QString::fromLatin1(botao), QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        auto *d = novoEditFNI(painel, QString::fromLatin1(descricao), true);
        d->setFocusPolicy(Qt::NoFocus);
        m_descricoesFiscaisItem << d;
        auto *grade = qobject_cast<QGridLayout *>(painel->layout());
        int linha = -1, coluna_ = -1, l2 = 0, c2 = 0;
        // An edit found in the grid is taken out of its cell and put back inside a row layout with
        // its button and description. An edit outside the grid is one of the hidden ones, so its
        // button and description are hidden as well.
        if (grade && grade->indexOf(e) >= 0) {
            grade->getItemPosition(grade->indexOf(e), &linha, &coluna_, &l2, &c2);
            grade->removeWidget(e);
            auto *h = new QHBoxLayout;
            h->setSpacing(2);
            h->addWidget(e);
            h->addWidget(b);
            h->addWidget(d, 1);
            grade->addLayout(h, linha, coluna_);
        } else {
            b->hide();
            d->hide();
        }
        return std::pair{e, b};
    };
    // The order of these calls fixes the indexes of m_descricoesFiscaisItem used below: 0 CFOP, 1
    // CST, 2 CST IPI, 3 CST PIS/COFINS, 4 CSOSN. A call inserted in between would send
    // descriptions to the wrong edits.
    const auto [cfop, bbCFOP] = ligar("nficfopcod", "bbCFOP", "EditCFOPDes");
    const auto [cst, bbCST] = ligar("nficstcod", "bbCST", "EditCSTDes");
    const auto [ipi, bbCSTIPI] = ligar("nficstipicod", "bbCSTIPI", "EditCSTIPIDes");
    const auto [pis, bbCSTPisCofins] = ligar("nficstpiscofinscod", "bbCSTPisCofins", "EditCSTPisCofinsDes");
    const auto [csosn, bbCSOSN] = ligar("nficsosncod", "bbCSOSN", "EditCSOSNDes");

    // CFOP: entry codes of the origin the states of the current supplier and of the company
    // give, worked out again every time the describe or the list runs. The list button (and a
    // blank) first asks for the supplier.
    m_lookupCFOP = TCriadorLookup::Create(cfop, {m_descricoesFiscaisItem[0]}, nullptr, [this](QWidget *, int tipo, QString &sql) {
        // The member stays null until Create returns, so a callback made during Create must skip
        // this. The origin becomes parameter :1 in both statements, after the code or search text
        // in :0.
        if (m_lookupCFOP) m_lookupCFOP->ParametrosAdicionais = {OrigemCFOP()};
        if (tipo == slDescricao)
            sql = QStringLiteral("select cast(cfopdes as varchar(200)) from cfop where cfopcod = :0 and cfopnat='E' and cfoporig = :1");
        else if (tipo == slLista)
            sql = QStringLiteral("select cfopcod as Código,cast(cfopdes as varchar(200)) as Descrição from cfop where "
                                 "cast(cfopcod as varchar(254)) like :0 and cfopnat='E' and cfoporig = :1 order by cfopcod");
    });
    m_lookupCFOP->Botao = bbCFOP;
    m_lookupCFOP->SomenteNumeros = false;   // the edit's own keys (Tab, Ctrl+A) as in the other tax codes
    // The init captures are needed because C++17 does not allow a structured binding to be
    // captured by its plain name.
    connect(bbCFOP, &QPushButton::clicked, this, [this, cfop = cfop, bbCFOP = bbCFOP] {
        ExecutarTratandoExcecao([&] {
            if (!DM.editando()) return;
            // The origin filter depends on the supplier's state, so without a supplier the list is
            // not opened and a code already there is cleared with its description.
            if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) {
                cfop->clear();
                m_descricoesFiscaisItem[0]->clear();
                MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
                cfop->setFocus();
                return;
            }
            m_lookupCFOP->Pesquisar(bbCFOP);
        });
    });
    auto *lcst = VincularLookupCodigo(cst, bbCST, QStringLiteral("select csttributacao from cst where cstcod=:0"),
                                      QStringLiteral("select cstcod as CST,csttributacao AS DESCRICAO,cstorigem AS ORIGEM from cst "
                                                     "where cast(cstorigem as varchar(254)) like :0 order by csttributacao"),
                                      {m_descricoesFiscaisItem[1]});
    auto *lipi = VincularLookupCodigo(ipi, bbCSTIPI, kSqlDescricaoCstIpiImp, kSqlListaCstIpiImp, {m_descricoesFiscaisItem[2]});
    auto *lpis = VincularLookupCodigo(pis, bbCSTPisCofins, kSqlDescricaoCstPisCofinsImp, kSqlListaCstPisCofinsImp, {m_descricoesFiscaisItem[3]});
    // The PIS/COFINS statements are run with the company as an additional parameter, after the
    // code or the search text.
    lpis->ParametrosAdicionais = {EmpresaAtual};
    auto *lcsosn = VincularLookupCodigo(csosn, bbCSOSN, QStringLiteral("select cast(csosndes as varchar(254)) as Descricao from csosn where csosncod=:0"),
                                        QStringLiteral("select csosncod as Código, cast(csosndes as varchar(254)) as Descrição from csosn "
                                                       "where cast(csosndes as varchar(254)) like :0 order by csosndes"),
                                        {m_descricoesFiscaisItem[4]});
    for (TCriadorLookup *l : {lcst, lipi, lpis, lcsosn}) l->SomenteNumeros = false;
}

// Runs the same state query twice, first for the supplier in the header and then for the company,
// whose code is used as a parcod too. Nothing is cached, so a supplier changed in the header
// counts from the next call on.
QString TPainelItensNFImp::OrigemCFOP() const
{
    const QString uf = QStringLiteral("select munufsigla from mun join par on parcod=:0 and parmuncod=muncod");
    return OrigemCFOPProposta(ValorTexto(SelecionarValor(uf, IntImp(DM.NF, QStringLiteral("nfparcod")))), ValorTexto(SelecionarValor(uf, EmpresaAtual)));
}

// Rebuilds the grid from DM.Itens, row l showing item l. AssociarProdutoItem relies on that match,
// so the grid has to be redrawn after items are added or removed.
void TPainelItensNFImp::MostrarGrade()
{
    GridItens->setRowCount(int(DM.Itens.size()));
    // A grid column with an empty column name has no value in the item and gets a blank cell.
    // QTableWidget owns the cells and deletes the one it replaces.
    for (int l = 0; l < DM.Itens.size(); ++l)
        for (int c = 0; c < int(std::size(kColunasGradeFNI)); ++c)
            GridItens->setItem(l, c, new QTableWidgetItem(*kColunasGradeFNI[c].coluna ? textoGradeFNI(DM.Itens[l].value(QString::fromLatin1(kColunasGradeFNI[c].coluna)))
                                                                                      : QString()));
}

// Two paths: a line that already has a product is brought back to the panel through sairProduto,
// and a line without one is mapped through the dialog. An invoice not being edited, or a row
// outside the items, is ignored.
void TPainelItensNFImp::AssociarProdutoItem(int linha)
{
    if (!DM.editando() || linha < 0 || linha >= DM.Itens.size()) return;
    m_lerCabecalho();
    const TLinhaImp &i = DM.Itens[linha];
    if (IntImp(i, QStringLiteral("nfiprocod")) > 0) {
        // a typed item: back to the panel
        Item[QStringLiteral("nfiprocod")]->setText(QString::number(IntImp(i, QStringLiteral("nfiprocod"))));
        EditUveCod->setText(QString::number(IntImp(i, QStringLiteral("nfiuvecod"))));
        // Emptied so that sairProduto does not stop at its unchanged test when the same product
        // was loaded before.
        m_produtoAoEntrar.clear();
        sairProduto();
        Item[QStringLiteral("nfiprocod")]->setFocus();
        return;
    }
    if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) throw Excecao(QStringLiteral("Selecione o Fornecedor"));
    TFormNFImportacaoIncluiItem d(DM, UltimaDeclaracao, m_janela);
    d.exec();
    if (!d.Confirmado) return;
    const int alvo = d.ItemExistente >= 0 ? d.ItemExistente : linha;
    // The keys are item column names, so the dialog's fiscal data can be applied to the item
    // column by column.
    TLinhaImp fiscal{{QStringLiteral("nficstcod"), d.EditCST->text().trimmed()},
                     {QStringLiteral("nficfopcod"), d.EditCFOP->text().toInt()},
                     {QStringLiteral("nficstipicod"), d.EditCSTIPI->text().trimmed()},
                     {QStringLiteral("nficstpiscofinscod"), d.EditCSTPisCofins->text().trimmed()},
                     {QStringLiteral("nfiimpcodexportador"), d.EditCodExport->text().trimmed()},
                     {QStringLiteral("nfiimpufdesembaraco"), d.ComboUF->currentText()},
                     {QStringLiteral("nfiimplocaldesembaraco"), d.EditLocal->text().trimmed()},
                     {QStringLiteral("nfiimpdtdesembaraco"), dataDoTextoFNI(d.EditData->text())}};
    DM.AssociarProduto(alvo, d.EditProCod->text().toInt(), d.EditUveCod->text().toInt(), TextoParaValor(d.EditMult->text()), fiscal);
    const TDeclaracao dd = d.declaracao();
    // Only these four fields are taken over. The declaration number and registration date keep the
    // values of the last item written by IncluirItem.
    UltimaDeclaracao.exportador = dd.exportador;
    UltimaDeclaracao.uf = dd.uf;
    UltimaDeclaracao.local = dd.local;
    UltimaDeclaracao.data = dd.data;
    m_aoMudarItens();
}

// Empties the panel without touching DM.Itens. The remembered product text goes too, so the next
// code typed counts as new even if it repeats the last one.
void TPainelItensNFImp::Limpar()
{
    for (QLineEdit *e : Item) e->clear();
    for (QLineEdit *e : {EditProDes, EditUveCod, EditProRef}) e->clear();
    for (QLineEdit *e : m_descricoesFiscaisItem) e->clear();
    cbDIUF->setCurrentIndex(-1);
    m_produtoAoEntrar.clear();
}

// Turns what was typed into a product and packaging, asks what to do when that pair is already an
// item, then fills in the product data. An early return leaves the remaining steps undone.
void TPainelItensNFImp::sairProduto()
{
    QLineEdit *pro = Item[QStringLiteral("nfiprocod")];
    // Passing through the edit without changing it does nothing; otherwise the question about an
    // existing item would come back at each visit.
    if (!DM.editando() || pro->text() == m_produtoAoEntrar) return;
    if (IntImp(DM.NF, QStringLiteral("nfparcod")) <= 0) {
        pro->clear();
        throw Excecao(QStringLiteral("Selecione o Fornecedor"));
    }
    const int fornecedor = IntImp(DM.NF, QStringLiteral("nfparcod"));
    // A packaging already in place survives only in mode Produto, which is how the product list
    // hands over product and packaging together. In the other modes the search has to determine it
    // again.
    if (m_modo != ModoBuscaProduto::Produto || EditUveCod->text().toInt() <= 0) EditUveCod->clear();
    const auto r = ResolverProdutoDigitado(m_modo, pro->text(), fornecedor, EmpresaAtual);
    if (!r) {
        Limpar();
        return;
    }
    pro->setText(QString::number(r->produto));
    // The resolved code replaces the typed text, so that is what must be remembered. If a
    // reference resolves to product 57, the edit shows 57, and leaving it again with 57 counts as
    // unchanged.
    m_produtoAoEntrar = pro->text();
    // The packaging comes from the search result if it gave one, else from the edit, else from a
    // list shown to the user.
    if (r->embalagem > 0) EditUveCod->setText(QString::number(r->embalagem));
    else if (EditUveCod->text().toInt() <= 0) {
        const TListaProdutos l = SqlListaEmbalagensProduto(r->produto, fornecedor, EmpresaAtual);
        // These two edits are never shown; they only receive the list's columns, and just the
        // packaging is used. If the list is cancelled the packaging stays empty, and IncluirItem
        // refuses the item until one is chosen.
        QLineEdit codigo, embalagem;
        if (!PesquisarCodigoSemFonte({&codigo, &embalagem}, {}, l.sql, true, true, true, l.parametros) || embalagem.text().toInt() <= 0) return;
        EditUveCod->setText(embalagem.text());
    }
    EditProDes->setText(r->descricao);
    // An item is identified by product and packaging together, so the same product in another
    // packaging is a new item.
    const int pos = DM.PosicaoItem(r->produto, EditUveCod->text().toInt());
    if (pos >= 0) {
        // If this takes the focus off the product edit, its FocusOut calls sairProduto again. That
        // nested call returns at once because the remembered text was already updated above.
        Item[QStringLiteral("nfiqtde")]->setFocus();
        const QString resp = PerguntarRegistroExistente();
        if (resp == QLatin1String("mrAlterar")) {
            const TLinhaImp &i = DM.Itens[pos];
            // The stored values are turned back into text by type: dates and amounts in the
            // panel's formats, anything else as plain text. The item stays in DM.Itens while it is
            // being altered.
            paraCadaCampoItemFNI([&](const TCampoTelaFNI &c) {
                const QVariant v = i.value(QString::fromLatin1(c.coluna));
                Item[QString::fromLatin1(c.coluna)]->setText(v.typeId() == QMetaType::QDate ? textoDataFNI(v)
                                                             : ehValorFNI(v)                    ? fmt0FNI(ValorDecimal(v))
                                                                                             : v.toString());
            });
            // indexOf gives -1 for a state that is blank or not in the list, which leaves the
            // combo with nothing selected.
            cbDIUF->setCurrentIndex(int(UFsDesembaraco().indexOf(TxtImp(i, QStringLiteral("nfiimpufdesembaraco")).trimmed())));
        } else if (resp == QLatin1String("mrExcluir")) {
            DM.ExcluirItem(pos);
            m_aoMudarItens();
            Limpar();
            return;
        } else {
            Limpar();
            return;
        }
    }
    if (const auto info = LerInfoProduto(r->produto, EditUveCod->text().toInt(), fornecedor, EmpresaAtual)) {
        Item[QStringLiteral("nfiuvedes")]->setText(info->descricaoEmbalagem);
        Item[QStringLiteral("nfiuveun")]->setText(info->unidade);
        EditProRef->setText(info->referencia);
        // Only a new item takes the product's multiplier, so an item being altered keeps the one
        // loaded from it. A zero multiplier is shown blank, and IncluirItem demands one above
        // zero.
        if (pos < 0) Item[QStringLiteral("nfiuvemult")]->setText(info->multiplicador.ehZero() ? QString() : info->multiplicador.paraTexto());
    }
    // The last declaration is proposed only for a new item of a typed invoice. An altered item
    // keeps its own, and an imported invoice is left alone.
    if (pos < 0 && !Importado) mostrarUltimaDeclaracao();
}

// Overwrites the declaration fields without condition, so callers decide when that is acceptable.
// An empty UltimaDeclaracao blanks them.
void TPainelItensNFImp::mostrarUltimaDeclaracao()
{
    Item[QStringLiteral("nfiimpdecimportnum")]->setText(UltimaDeclaracao.numero);
    Item[QStringLiteral("nfiimpdecimportdt")]->setText(UltimaDeclaracao.dataRegistro);
    Item[QStringLiteral("nfiimpcodexportador")]->setText(UltimaDeclaracao.exportador);
    cbDIUF->setCurrentIndex(int(UFsDesembaraco().indexOf(UltimaDeclaracao.uf)));
    Item[QStringLiteral("nfiimplocaldesembaraco")]->setText(UltimaDeclaracao.local);
    Item[QStringLiteral("nfiimpdtdesembaraco")]->setText(UltimaDeclaracao.data);
}

// Copies the panel to a map of texts, lets the tax rule change it and writes the result back.
// Item.key searches the map backwards, from the edit to its column, which tells the rule what was
// changed.
void TPainelItensNFImp::recalcularImposto(QLineEdit *e)
{
    if (!DM.editando()) return;
    TPainelItemImp p = painelItem();
    RecalcularImpostoItemImp(p, Item.key(e), Importado);
    mostrarPainelItem(p);
}

// Takes the raw texts of the edits in Item, hidden ones included. The state combo is not part of
// it.
TPainelItemImp TPainelItensNFImp::painelItem() const
{
    TPainelItemImp p;
    for (auto i = Item.cbegin(); i != Item.cend(); ++i) p.insert(i.key(), i.value()->text());
    return p;
}

// Writes only the texts that differ and skips columns the panel lacks; value() is used because it
// does not insert missing keys. setText does not emit editingFinished, so this cannot start
// another recalculation.
void TPainelItensNFImp::mostrarPainelItem(const TPainelItemImp &painel)
{
    for (auto i = painel.cbegin(); i != painel.cend(); ++i)
        if (QLineEdit *e = Item.value(i.key()); e && e->text() != i.value()) e->setText(i.value());
}

void TPainelItensNFImp::SugerirTributacaoItem()
{
    if (!DM.editando() || Importado) return;
    // The operation and the supplier used below come from the header, so it has to be read into DM
    // first.
    m_lerCabecalho();
    const int produto = Item[QStringLiteral("nfiprocod")]->text().toInt(), embalagem = EditUveCod->text().toInt();
    // Stays empty when product or packaging is missing, and the rule then works without a last
    // entry.
    std::optional<TUltimaEntradaImp> ultima;
    if (produto > 0 && embalagem > 0)
        ultima = LerUltimaEntradaImp(DM.OperacaoAtual.status, DM.OperacaoAtual.tipoOperacao, produto, embalagem, IntImp(DM.NF, QStringLiteral("nfparcod")),
                                     EmpresaAtual);
    const TPisCofinsImp pisCofins = produto > 0 ? LerPisCofinsImp(IntImp(DM.NF, QStringLiteral("nfopnfcod")), EmpresaAtual, produto) : TPisCofinsImp();
    TPainelItemImp p = painelItem();
    SugerirTributacaoItemImp(p, ultima, pisCofins);
    mostrarPainelItem(p);
    // the declaration of the last typed item (none yet: what is typed stays)
    if (!UltimaDeclaracao.numero.trimmed().isEmpty()) mostrarUltimaDeclaracao();
}

// The checks come first and throw, so a refused item leaves DM.Itens and the panel's texts as they
// were. Only after the write is the declaration remembered and the panel cleared.
void TPainelItensNFImp::IncluirItem()
{
    if (!DM.editando()) return;
    m_lerCabecalho();
    if (Item[QStringLiteral("nfiimpdecimportnum")]->text().trimmed().isEmpty())
        throw Excecao(QStringLiteral("Preencha o campo: Número da declaração de importação"));
    if (IntImp(DM.NF, QStringLiteral("nfopnfcod")) <= 0) throw Excecao(QStringLiteral("Informe a operação da nota fiscal."));
    // Moves the focus to the offending edit and then throws, so nothing after a call to it is
    // executed.
    const auto falhar = [this](const char *coluna, const QString &m) {
        if (QLineEdit *e = Item.value(QString::fromLatin1(coluna))) e->setFocus();
        throw Excecao(m);
    };
    if (Item[QStringLiteral("nfiprocod")]->text().toInt() <= 0 || EditUveCod->text().toInt() <= 0) falhar("nfiprocod", QStringLiteral("Informe o produto deste item."));
    if (numFNI(Item[QStringLiteral("nfiqtde")]) <= Decimal()) falhar("nfiqtde", QStringLiteral("A quantidade do item deve ser maior que zero!"));
    if (numFNI(Item[QStringLiteral("nfiuvemult")]) <= Decimal()) falhar("nfiuvemult", QStringLiteral("O multiplicador do item deve ser maior que zero!"));
    if (numFNI(Item[QStringLiteral("nfivl")]) <= Decimal()) falhar("nfivl", QStringLiteral("O valor total do item deve ser maior que zero!"));
    if (Item[QStringLiteral("nficstcod")]->text().trimmed().isEmpty()) falhar("nficstcod", QStringLiteral("Informe a CST do ICMS!"));
    if (Item[QStringLiteral("nficfopcod")]->text().trimmed().isEmpty()) falhar("nficfopcod", QStringLiteral("Informe o CFOP!"));
    const int produto = Item[QStringLiteral("nfiprocod")]->text().toInt();
    // The CST configured for the product is read even if one was typed. It serves as the fallback
    // further down, and the item is refused only when both are blank.
    const QString cstPis = LerPisCofinsImp(IntImp(DM.NF, QStringLiteral("nfopnfcod")), EmpresaAtual, produto).CST;
    if (cstPis.trimmed().isEmpty() && Item[QStringLiteral("nficstpiscofinscod")]->text().trimmed().isEmpty())
        throw Excecao(QStringLiteral("Não foi encontrado um CST de PIS/COFINS configurado para esse produto."));
    if (!dataDoTextoFNI(Item[QStringLiteral("nfiimpdecimportdt")]->text()).isValid())
        falhar("nfiimpdecimportdt", QStringLiteral("Informe a Data de Registro da Declaração de Importação corretamente."));
    if (cbDIUF->currentIndex() < 0) throw Excecao(QStringLiteral("Informe a UF do Desembaraço Aduaneiro."));
    if (!dataDoTextoFNI(Item[QStringLiteral("nfiimpdtdesembaraco")]->text()).isValid())
        falhar("nfiimpdtdesembaraco", QStringLiteral("Informe a Data do Desembaraço Aduaneiro corretamente."));
    if (Item[QStringLiteral("nfiimpnumadicao")]->text().toInt() <= 0) falhar("nfiimpnumadicao", QStringLiteral("Informe o número de adição."));
    if (DM.OperacaoAtual.flagPedido && DM.OperacaoAtual.status != QLatin1String("G") && DM.OperacaoAtual.status != QLatin1String("GC")) return;
    // These are the values the loop over the panel columns does not supply by itself: the
    // product's identity and descriptions, and the state from the combo.
    TLinhaImp i{{QStringLiteral("nfiprocod"), produto},
                {QStringLiteral("nfiuvecod"), EditUveCod->text().toInt()},
                {QStringLiteral("prodes"), EditProDes->text()},
                {QStringLiteral("proref"), EditProRef->text()},
                {QStringLiteral("nfiuvedes"), Item[QStringLiteral("nfiuvedes")]->text()},
                {QStringLiteral("nfiuveun"), Item[QStringLiteral("nfiuveun")]->text()},
                {QStringLiteral("nfiimpufdesembaraco"), cbDIUF->currentText()}};
    // The column lists decide the stored type: trimmed text, date, integer, and decimal for the
    // rest. A blank integer becomes 0, except a blank CSOSN, which is stored as null because 0
    // would read as a code.
    paraCadaCampoItemFNI([&](const TCampoTelaFNI &c) {
        const QString col = QString::fromLatin1(c.coluna), t = Item[col]->text();
        if (std::find_if(std::begin(kTextosItemFNI), std::end(kTextosItemFNI), [&](const char *x) { return col == QLatin1String(x); }) != std::end(kTextosItemFNI))
            i.insert(col, t.trimmed());
        else if (std::find_if(std::begin(kDatasItemFNI), std::end(kDatasItemFNI), [&](const char *x) { return col == QLatin1String(x); }) != std::end(kDatasItemFNI))
            i.insert(col, dataDoTextoFNI(t));
        else if (std::find_if(std::begin(kInteirosItemFNI), std::end(kInteirosItemFNI), [&](const char *x) { return col == QLatin1String(x); }) !=
                 std::end(kInteirosItemFNI))
            i.insert(col, col == QLatin1String("nficsosncod") && t.trimmed().isEmpty() ? QVariant() : QVariant(t.toInt()));
        else i.insert(col, VDec(TextoParaValor(t)));
    });
    // Must follow the loop, which has just stored the blank text under this key; insert replaces
    // it with the configured CST.
    if (Item[QStringLiteral("nficstpiscofinscod")]->text().trimmed().isEmpty()) i.insert(QStringLiteral("nficstpiscofinscod"), cstPis.trimmed());
    DM.GravarItem(i, DataHoraServidor());
    // Remembered after the write, so an exception from GravarItem leaves the previous declaration
    // in place, and before Limpar, which empties these edits.
    UltimaDeclaracao.numero = Item[QStringLiteral("nfiimpdecimportnum")]->text();
    UltimaDeclaracao.dataRegistro = Item[QStringLiteral("nfiimpdecimportdt")]->text();
    UltimaDeclaracao.exportador = Item[QStringLiteral("nfiimpcodexportador")]->text();
    UltimaDeclaracao.uf = cbDIUF->currentText();
    UltimaDeclaracao.local = Item[QStringLiteral("nfiimplocaldesembaraco")]->text();
    UltimaDeclaracao.data = Item[QStringLiteral("nfiimpdtdesembaraco")]->text();
    m_aoMudarItens();
    Limpar();
    Item[QStringLiteral("nfiprocod")]->setFocus();
}

// Focus events are observed but not consumed, so the edit still handles them itself. Before Montar
// the product pointer is null and matches no object.
bool TPainelItensNFImp::TratarEvento(QObject *objeto, QEvent *evento)
{
    QLineEdit *produto = Item.value(QStringLiteral("nfiprocod"));
    if (evento->type() == QEvent::FocusIn && objeto == produto) m_produtoAoEntrar = produto->text();
    if (evento->type() == QEvent::FocusOut && objeto == produto) ExecutarTratandoExcecao([this] { sairProduto(); });
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Qt has separate codes for the main Enter key and the keypad one, so both are tested.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && objeto == Item.value(QStringLiteral("nfiimpvlsiscomex"))) {
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return true;
        }
        // Space opens the product list and is reported as used, so that no blank ends up in the
        // code.
        if (tecla == Qt::Key_Space && objeto == produto) {
            bbPro->click();
            return true;
        }
    }
    return false;
}
