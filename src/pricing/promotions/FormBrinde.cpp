/*
 * Edits gift campaigns: a promotion with a period, two quantities and two product lists, one of
 * products due and one of bonus products. The flag requerido picks the side: true for QueryPromoi
 * and the EditProReq fields, false for QueryPromob and the EditProOfe fields. Enter in a code
 * field runs AdicionarProduto, which has ProdutoDigitado resolve the text to a product and hands
 * it to DM->GravarProduto. The lists change only while the main dataset is being edited, and
 * atualizarBotoes keeps the entry fields in step with that state.
 */
#include "pricing/promotions/FormBrinde.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/ControleCRUD.h"
#include "framework/crud/EstadoCRUD.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/crud/TratamentoGravacao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/ImpressaoListagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Answers segment and brand of the product code in :0, or no row when the company has no stock
// record for it. The company is written into the text, which leaves :0 as the only parameter. With
// no segment the text would start with a blank, hence the trim.
QString descricaoProdutoCampanha()
{
    return QStringLiteral("select trim(coalesce((select segdes from seg where segcod = pro.prosegcod), '') || ' ' || "
                          "coalesce((select marcasdes from marcas where marcascod = pro.promarcascod), '')) from pro "
                          "where procod = :0 and exists (select 1 from est where estprocod = procod and estempparcod = ") +
           QString::number(EmpresaAtual) + QStringLiteral(")");
}

// Gives one row per product and packaging marked uvecom = 'S'; the left join on uve keeps products
// that have none. The inner select is needed because a where clause cannot use the alias descricao
// at the level that defines it.
QString listaProdutoCampanha()
{
    return QStringLiteral("select procod as Código, uvessegcod as Embalagem, descricao from (select pro.procod, uve.uvessegcod, "
                          "trim(coalesce(seg.segdes, '') || ' ' || coalesce(marcas.marcasdes, '') || ' ' || coalesce(sseg.ssegdes, '')) as descricao "
                          "from pro join est on estprocod = procod and estempparcod = ") +
           QString::number(EmpresaAtual) +
           QStringLiteral(" left join uve on uveprocod = procod and uvecom = 'S' left join seg on segcod = prosegcod "
                          "left join marcas on marcascod = promarcascod left join sseg on ssegcod = uve.uvessegcod) x "
                          "where descricao like :0 order by descricao");
}

} // namespace

TFormBrinde::TFormBrinde(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formbrinde"), pai)
{
    setObjectName(QStringLiteral("FormBrinde"));
    setWindowTitle(QStringLiteral("Manutenção de Campanhas"));
    definirTitulo(QStringLiteral("Brindes"));

    DBEdit1 = Painel->adicionarCampo(QStringLiteral("DBEdit1"), QStringLiteral("Descrição"), QStringLiteral("promo_des"), 254);
    TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
    // The two dates are plain editors without a field name, unlike the fields made by
    // adicionarCampo. The record callback below fills them, and tbGravarClick passes them to
    // Salvar.
    Dti = new QDateEdit(Painel);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf = new QDateEdit(Painel);
    Dtf->setObjectName(QStringLiteral("Dtf"));
    for (QDateEdit *d : {Dti, Dtf}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setDate(QDate::currentDate());
    }
    Painel->adicionarLinha(QStringLiteral("Data Início"), {Dti, new QLabel(QStringLiteral("Data Fim"), Painel), Dtf});
    DBEdit2 = Painel->adicionarCampo(QStringLiteral("DBEdit2"), QStringLiteral("Qtde Devida"), QStringLiteral("promo_qtdev"), 15);
    DBEdit3 = Painel->adicionarCampo(QStringLiteral("DBEdit3"), QStringLiteral("Qtde Bonificada"), QStringLiteral("promo_qtdeb"), 15);
    TCompCtrl::Create(DBEdit2)->SomenteValorDecimal();
    TCompCtrl::Create(DBEdit3)->SomenteValorDecimal();

    auto *listas = new QHBoxLayout;
    // Builds one product list and stores its widgets in the form's members through the reference
    // parameters. The handlers copy requerido by value, because they run long after this
    // constructor and its locals are gone.
    auto criarLista = [&](const QString &titulo, const char *grade, const char *cod, const char *botao, const char *des, QTableView *&g, QLineEdit *&c,
                          QToolButton *&b, QLineEdit *&d, bool requerido) {
        auto *grupo = new QGroupBox(titulo, corpo());
        auto *l = new QGridLayout(grupo);
        c = new QLineEdit(grupo);
        c->setObjectName(QString::fromLatin1(cod));
        c->setMaximumWidth(100);
        b = new QToolButton(grupo);
        b->setObjectName(QString::fromLatin1(botao));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        d = new QLineEdit(grupo);
        d->setObjectName(QString::fromLatin1(des));
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        g = new QTableView(grupo);
        g->setObjectName(QString::fromLatin1(grade));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(c, 0, 0);
        l->addWidget(b, 0, 1);
        l->addWidget(d, 0, 2);
        l->addWidget(g, 1, 0, 1, 3);
        listas->addWidget(grupo);
        VincularLookupCodigo(c, b, descricaoProdutoCampanha(), listaProdutoCampanha(), {d});
        QLineEdit *edit = c;
        DeclararEnterProprio(c);
        InstalarRotinaTecla(c, [this, edit, requerido](QChar &t) {
            // Enter adds the product. The key is cleared first, so it is already consumed when
            // AdicionarProduto opens a list or moves the focus.
            if (t == QChar(Tecla::Enter)) {
                t = QChar();
                ExecutarGravacao([this, requerido] { AdicionarProduto(requerido); });
                return;
            }
            // Clearing t refuses the key. Digits and the comma pass, and so do control characters
            // below 0x20: Backspace (0x08) still works, while "A" (0x41) is dropped.
            if (t.unicode() >= 0x20 && !t.isDigit() && t != QLatin1Char(',')) t = QChar();
            Q_UNUSED(edit);
        });
        connect(g, &QTableView::doubleClicked, this, [this, requerido] { EditarProduto(requerido); });
    };
    criarLista(QStringLiteral("Produtos Devidos"), "DBGridProReq", "EditProReqCod", "bbProreq", "EditProReqDes", DBGridProReq, EditProReqCod, bbProreq,
               EditProReqDes, true);
    criarLista(QStringLiteral("Produtos Bonificados"), "DBGridProOfe", "EditProOfeCod", "bbProOfe", "EditProOfeDes", DBGridProOfe, EditProOfeCod, bbProOfe,
               EditProOfeDes, false);
    layoutCorpo()->addLayout(listas, 1);

    for (const char *b : {"tbImprimir", "tbCopiar"}) MostrarBotaoBarra(this, QString::fromLatin1(b), false);
    // The button is looked up by name and may be absent, so the caption is set only when it was
    // found.
    if (QToolButton *l = BotaoBarra(this, QStringLiteral("tbListagem"))) l->setText(QStringLiteral("&Listar"));
    ConfigurarBusca(QStringLiteral("select promo_id,promo_des from promo where promo_des like :0 order by promo_des"), QStringLiteral("promo_des"));
    EstadoCRUD1->aoMudarDeEstado = [this](TEstadoTela) { atualizarBotoes(); };
    // Brings the parts of the screen that are not bound to fields in line with the new record. A
    // code above 0 is a stored promotion: code 12 shows " Código => 12" and loads its dates.
    // Otherwise the label is emptied and the dates stay as they were.
    EstadoCRUD1->aoMudarDeRegistro = [this](TDataSet &ds) {
        const int codigo = DM->Codigo();
        Painel->PanelCodigo->setText(codigo > 0 ? QStringLiteral(" Código => ") + QString::number(codigo) : QString());
        if (codigo > 0) {
            Dti->setDate(ds.campo(QStringLiteral("promo_dini")).valor().toDate());
            Dtf->setDate(ds.campo(QStringLiteral("promo_dfim")).valor().toDate());
            // The focus moves only when the form is on screen, since a record can also arrive
            // while it is hidden.
            if (isVisible()) DBEdit1->setFocus(Qt::OtherFocusReason);
        }
        atualizarBotoes();
    };
}

// The grids are bound here, after the base FormCreate, and not in the constructor, where DM is
// used only inside callbacks that run later.
void TFormBrinde::FormCreate(QObject *sender)
{
    TFormCRUDModulo::FormCreate(sender);
    VincularGrade(DBGridProReq, &DM->DsPromoi,
                  {{QStringLiteral("promoi_procod"), QStringLiteral("Cod.")},
                   {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                   {QStringLiteral("promoi_promo_id"), QStringLiteral("Promoção")}});
    VincularGrade(DBGridProOfe, &DM->DsPromob,
                  {{QStringLiteral("promob_procod"), QStringLiteral("Cod.")},
                   {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                   {QStringLiteral("promob_promo_id"), QStringLiteral("Promoção")}});
    atualizarBotoes();
}

// Runs after creation and on each change of state or record. Without a dataset, or outside
// editing, the code fields and their buttons are disabled for both lists.
void TFormBrinde::atualizarBotoes()
{
    TDataSet *ds = dataSet();
    const bool editando = ds && ds->editando();
    for (QWidget *w : std::initializer_list<QWidget *>{EditProReqCod, EditProOfeCod, bbProreq, bbProOfe}) w->setEnabled(editando);
}

// Answers true only when a product was handed to the list. An empty field, a dataset that is not
// being edited or an unresolved product gives false and leaves both lists as they were.
bool TFormBrinde::AdicionarProduto(bool requerido)
{
    QLineEdit *codigo = requerido ? EditProReqCod : EditProOfeCod;
    if (codigo->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Informe o produto."), tmAdvertencia);
        codigo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return false;
    // This may open a pick list and rewrite the code field, so it comes after the cheaper checks
    // above.
    const int produto = ProdutoDigitado(requerido);
    // ProdutoDigitado answers 0 when the pick list is closed without a choice; the typed text then
    // stays for correction.
    if (produto <= 0) return false;
    DM->GravarProduto(requerido ? DM->QueryPromoi : DM->QueryPromob, produto);
    // The entry fields of both lists are emptied, but the focus returns to the side just used,
    // ready for the next product.
    for (QLineEdit *e : {EditProReqCod, EditProReqDes, EditProOfeCod, EditProOfeDes}) e->clear();
    codigo->setFocus(Qt::OtherFocusReason);
    return true;
}

// Resolves the typed text in three steps: as a product code, as a packaging barcode, and last
// through the pick list. The first match wins, so a number that is both a product code and a
// barcode is taken as the code. In the last two steps the code and description fields are
// rewritten with what was found.
int TFormBrinde::ProdutoDigitado(bool requerido)
{
    QLineEdit *codigo = requerido ? EditProReqCod : EditProOfeCod;
    QLineEdit *descricao = requerido ? EditProReqDes : EditProOfeDes;
    const QString texto = codigo->text().trimmed();
    // a product of the company's stock by its code
    bool numero = false;
    // numero is false for text that does not fit an int, not only for letters: a 13-digit barcode
    // such as 7890000000000 exceeds 2147483647 and goes straight on to the barcode query.
    const int valor = texto.toInt(&numero);
    if (numero && ::ExisteRegistro(QStringLiteral("select 1 from pro join est on estprocod = procod and estempparcod = :0 where procod = :1"),
                                 {EmpresaAtual, valor}))
        return valor;
    // else a packaging barcode of a product offered for sale by the company
    auto q = AbrirConsulta(QStringLiteral("select p.procod, (select count(*) from uve x where x.uveprocod = p.procod and x.uvecom = 'S') as n, "
                                          "trim(coalesce(seg.segdes, '') || ' ' || coalesce(marcas.marcasdes, '')) as descricao, sseg.ssegdes "
                                          "from uve u join pro p on p.procod = u.uveprocod "
                                          "join est e on e.estprocod = p.procod and e.estempparcod = :0 and e.estdispven = 'S' "
                                          "left join seg on seg.segcod = p.prosegcod left join marcas on marcas.marcascod = p.promarcascod "
                                          "left join sseg on sseg.ssegcod = u.uvessegcod "
                                          "where u.uve_cod_barras = :1 and u.uvecom = 'S' order by p.procod limit 1"),
                           {EmpresaAtual, texto});
    // The query orders by procod and takes one row, so a barcode shared by several products gives
    // the one with the lowest code.
    if (!q->vazia()) {
        const int produto = q->inteiro(QStringLiteral("procod"));
        // The barcode in the field is replaced by the product's code, so the field holds a code
        // from here on.
        codigo->setText(QString::number(produto));
        QString des = q->texto(QStringLiteral("descricao"));
        // n counts all packagings of the product marked uvecom = 'S', not just the one with this
        // barcode. With exactly one, its name completes the description; with more, their list is
        // shown and the description keeps segment and brand.
        if (q->inteiro(QStringLiteral("n")) == 1) {
            des += QLatin1Char(' ') + q->texto(QStringLiteral("ssegdes"));
        } else {
            QLineEdit cod, emb;
            // the company and the product written as numbers (codes of the program, not typed text)
            PesquisarCodigoSemFonte({&cod}, {&emb},
                                    QStringLiteral("select procod as Código, uvessegcod as Embalagem, trim(coalesce(segdes, '') || ' ' || "
                                                   "coalesce(marcasdes, '') || ' ' || coalesce(ssegdes, '')) as descricao, proref, uve_cod_barras, "
                                                   "f_qtdedisp(procod, uvessegcod, %1, 'GC', 'VE') as disponivel from uve join pro on procod = uveprocod "
                                                   "left join seg on segcod = prosegcod left join marcas on marcascod = promarcascod "
                                                   "left join sseg on ssegcod = uvessegcod "
                                                   "where coalesce(ssegdes, '') like :0 and uveprocod = %2 and uvecom = 'S' order by ssegdes")
                                        .arg(EmpresaAtual)
                                        .arg(produto),
                                    false);
        }
        // ssegdes may be empty, which would leave the blank added before it at the end of the
        // text.
        descricao->setText(des.trimmed());
        return produto;
    }
    // nothing found: the product list
    QLineEdit cod, des;
    // The two local editors only receive the chosen row; the form's fields are untouched until a
    // choice is made, and closing the list answers 0.
    if (!PesquisarCodigoSemFonte({&cod}, {&des}, listaProdutoCampanha(), false)) return 0;
    codigo->setText(cod.text());
    descricao->setText(des.text());
    return cod.text().toInt();
}

// Runs on a double click in either grid and acts on the current row. It does nothing outside
// editing or on an empty list, where there is no row to read.
void TFormBrinde::EditarProduto(bool requerido)
{
    TDataSet *ds = dataSet();
    if (!ds || !ds->editando()) return;
    TDataSet &lista = requerido ? DM->QueryPromoi : DM->QueryPromob;
    if (!lista.ativo() || lista.vazio()) return;
    QLineEdit *codigo = requerido ? EditProReqCod : EditProOfeCod;
    QLineEdit *descricao = requerido ? EditProReqDes : EditProOfeDes;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // The code is read by position because its column is called promoi_procod in one dataset
        // and promob_procod in the other. Both queries must keep it as their first column.
        codigo->setText(lista.campo(0)->texto());
        descricao->setText(lista.campo(QStringLiteral("descricao")).texto());
        codigo->setFocus(Qt::OtherFocusReason);
    } else if (r == QLatin1String("mrExcluir")) {
        lista.excluir();
    } else {
        codigo->setText(lista.campo(0)->texto());
    }
}

// The dates go along as arguments because the dataset does not see what was typed in Dti and Dtf.
void TFormBrinde::tbGravarClick()
{
    if (!exigirDireito(direitoGravacao())) return;
    ExecutarGravacao([this] {
        try {
            DM->Salvar(Dti->date(), Dtf->date());
        } catch (const Excecao &e) {
            // The error is recognised by its exact text, so rewording it in the data module would
            // stop the focus from moving. If the list of products due is empty the focus goes
            // there, otherwise to the bonus list.
            if (e.mensagem() == QLatin1String("Insira os produtos Requeridos"))
                (DM->QueryPromoi.vazio() ? EditProReqCod : EditProOfeCod)->setFocus(Qt::OtherFocusReason);
            // Rethrown so that ExecutarGravacao still receives the error; this handler only places
            // the focus.
            throw;
        }
    });
}

void TFormBrinde::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    const int codigo = DM->Codigo();
    // Only a stored promotion that is not being edited can be deleted; a new record has no code
    // above 0.
    if (codigo <= 0 || dataSet()->editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir esse Promoção?"), tmConfirmacao) == mrYes)
        ExecutarGravacao([codigo] { TDMBrinde::Excluir(codigo); });
    for (QLineEdit *e : {EditProReqCod, EditProReqDes, EditProOfeCod, EditProOfeDes}) e->clear();
    // Code 0 matches no stored promotion in the sense used by this form, where Codigo() above 0
    // means a record.
    DM->AbrirComParametros(0);
    Painel->PanelCodigo->clear();
}

void TFormBrinde::tbListagemClick()
{
    // Prints the whole table ordered by description; the text typed in a search does not narrow
    // it.
    ImprimirListagem(FonteDados, QStringLiteral("Promocao"), QStringLiteral("select promo_id,promo_des from promo order by promo_des"));
}
