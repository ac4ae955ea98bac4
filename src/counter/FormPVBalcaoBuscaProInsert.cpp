/*
 * Lets the seller set quantity, discount and sale price for one product and hands the result to
 * m_incluir. The first show fills m_dados through CarregarDadosDoItem; from then on the field
 * handlers write into m_dados and AtualizarFinal recalculates the final value from it. Discount
 * and sale price depend on each other: finishing one field rewrites the other. Enter moves on from
 * field to field, and in EditQtde it confirms through Button1Click.
 */
#include "counter/FormPVBalcaoBuscaProInsert.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/TextoParaValor.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Uses two grid rows, the label in linha and the edit in linha + 1, which is why callers advance
// by two: 0, 2, 4, 6. Without a label the edit still goes to linha + 1, in line with its
// neighbours.
QLineEdit *EditInsercao(QWidget *pai, QGridLayout *g, int linha, int coluna, const char *nome, const char *rotulo, bool leitura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setReadOnly(leitura);
    if (rotulo) g->addWidget(new QLabel(QString::fromUtf8(rotulo), pai), linha, coluna);
    g->addWidget(e, linha + 1, coluna);
    return e;
}

QString Valor4Insercao(const Decimal &d) { return d.paraTextoBR(4, false); }

// A plain grey picture of the label's fixed size, 160 by 120, so the layout looks the same with or
// without a photo.
QPixmap SemFotoInsercao()
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(QColor(0xE0, 0xE0, 0xE0));
    return QPixmap::fromImage(img);
}

} // namespace

TFormPVBalcaoBuscaProInsert::TFormPVBalcaoBuscaProInsert(const TContextoItemPedido &ctx, const TLinhaBuscaPro &produto,
                                                         std::function<void(const TInsercaoItemBalcao &)> incluir, QWidget *pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), m_ctx(ctx), m_produto(produto), m_incluir(std::move(incluir))
{
    setObjectName(QStringLiteral("FormPVBalcaoBuscaProInsert"));
    setWindowTitle(QStringLiteral("Incluir Produto"));
    auto *g = new QGridLayout(this);
    EditProCod = EditInsercao(this, g, 0, 0, "EditProCod", "Produto", false);
    EditProDes = EditInsercao(this, g, 0, 1, "EditProDes", nullptr, true);
    EditEmbDes = EditInsercao(this, g, 0, 2, "EditEmbDes", "Embalagem", true);
    EditUn = EditInsercao(this, g, 0, 3, "EditUn", "Un", true);
    EditMaster = EditInsercao(this, g, 0, 4, "EditMaster", "Master", true);
    EditEstoqueGerencial = EditInsercao(this, g, 2, 0, "EditEstoqueGerencial", "Est. Loja 1", true);
    EditEstoqueContabil = EditInsercao(this, g, 2, 1, "EditEstoqueContabil", "Est. Loja 2", true);
    EditPromocao = EditInsercao(this, g, 2, 2, "EditPromocao", "Promoção", true);
    EditDescQtdeCod = EditInsercao(this, g, 2, 3, "EditDescQtdeCod", "Desc Qtde", true);
    bbDescQtde = new QPushButton(QStringLiteral("..."), this);
    bbDescQtde->setObjectName(QStringLiteral("bbDescQtde"));
    // Stays disabled until CarregarDadosDoItem finds quantity bands for the product.
    bbDescQtde->setEnabled(false);
    g->addWidget(bbDescQtde, 3, 4);
    EditPercDesc = EditInsercao(this, g, 4, 0, "EditPercDesc", "%Desc", true);
    EditPercAum = EditInsercao(this, g, 4, 1, "EditPercAum", "%Aum", true);
    EditVlUnit = EditInsercao(this, g, 4, 2, "EditVlUnit", "Vl.Unit", true);
    EditVlProduto = EditInsercao(this, g, 4, 3, "EditVlProduto", "Vl.Produto", true);
    bbOrigemPreco = new QPushButton(QStringLiteral("?"), this);
    bbOrigemPreco->setObjectName(QStringLiteral("bbOrigemPreco"));
    g->addWidget(bbOrigemPreco, 5, 4);
    EditQtde = EditInsercao(this, g, 6, 0, "EditQtde", "Quantidade", false);
    // Accepts digits and commas, such as "12" or "1,5", and refuses a sign or a point. An empty
    // text also matches.
    EditQtde->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), EditQtde));
    EditPercDescAplicado = EditInsercao(this, g, 6, 1, "EditPercDescAplicado", "%Desc.Apl", false);
    EditVlVenda = EditInsercao(this, g, 6, 2, "EditVlVenda", "Vl.Venda", false);
    EditPviVlFinal = EditInsercao(this, g, 6, 3, "EditPviVlFinal", "Vl.Final", true);
    Button1 = new QPushButton(QStringLiteral("Incluir"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Hidden, so confirming is done from the keyboard: Enter in EditQtde calls Button1Click
    // directly.
    Button1->setVisible(false);
    Button1->setAutoDefault(false);
    ImgFotoProduto = new QLabel(this);
    ImgFotoProduto->setObjectName(QStringLiteral("ImgFotoProduto"));
    ImgFotoProduto->setAlignment(Qt::AlignCenter);
    ImgFotoProduto->setFixedSize(160, 120);
    ImgFotoProduto->setPixmap(SemFotoInsercao());
    g->addWidget(ImgFotoProduto, 0, 5, 8, 1);

    for (QLineEdit *e : {EditQtde, EditPercDescAplicado, EditVlVenda}) e->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The message is read at the moment of the click, so it belongs to the item loaded by then.
    connect(bbOrigemPreco, &QPushButton::clicked, this, [this] { MostrarMensagem(m_dados.linha.mensagem, tmInformacao); });
    // textEdited comes from the user's typing and not from setText, so the handlers can fill each
    // other's fields without setting off a loop.
    connect(EditQtde, &QLineEdit::textEdited, this, [this](const QString &t) {
        // Remembers whether a quantity discount was in force, to notice when it is lost. Suppose a
        // band starts at 10: going from "10" to "1" takes the discount away, so the percentage
        // returns to "0,00" and the price to the product's. If none applied before or after, a
        // discount typed by hand stays on screen.
        const bool antes = m_dados.DescontoQtdeAplicado;
        LocalizarDescQtde(m_dados, t);
        if (m_dados.DescontoQtdeAplicado) {
            EditPercDescAplicado->setText(m_dados.item.percAplicado.paraTextoBR(4));
            EditVlVenda->setText(m_dados.item.venda.paraTextoBR(4));
        } else if (antes) {
            EditPercDescAplicado->setText(QStringLiteral("0,00"));
            EditVlVenda->setText(EditVlProduto->text());
        }
        EditDescQtdeCod->setText(m_dados.item.faixa > 0 ? QString::number(m_dados.item.faixa) : QString());
        AtualizarFinal();
    });
    // While typing, only this value and the final one follow. The percentage waits for
    // editingFinished, since "12" passes through "1" and would make it jump.
    connect(EditVlVenda, &QLineEdit::textEdited, this, [this] {
        m_dados.item.venda = TextoParaValor(EditVlVenda->text());
        AtualizarFinal();
    });
    connect(EditPercDescAplicado, &QLineEdit::textEdited, this, [this] {
        m_dados.item.percAplicado = TextoParaValor(EditPercDescAplicado->text());
        AtualizarFinal();
    });
    connect(EditVlVenda, &QLineEdit::editingFinished, this, [this] {
        // An emptied field counts as zero and shows it.
        if (EditVlVenda->text().trimmed().isEmpty()) EditVlVenda->setText(QStringLiteral("0"));
        AlterarVendaItem(m_dados, TextoParaValor(EditVlVenda->text()));
        // The percentage is relative to the product price, so without a positive price neither it
        // nor the unit value is refreshed.
        if (m_dados.item.precoProduto > Decimal(0)) {
            EditPercDescAplicado->setText(Valor4Insercao(m_dados.item.percAplicado));
            EditVlUnit->setText(Valor4Insercao(ValorUnitarioItem(m_dados)));
        }
        AtualizarFinal();
    });
    // The mirror of the handler above: here the percentage leads and the sale price is rewritten
    // from it.
    connect(EditPercDescAplicado, &QLineEdit::editingFinished, this, [this] {
        if (EditPercDescAplicado->text().trimmed().isEmpty()) EditPercDescAplicado->setText(QStringLiteral("0"));
        AlterarPercentualItem(m_dados, TextoParaValor(EditPercDescAplicado->text()));
        if (m_dados.item.precoProduto > Decimal(0)) {
            EditVlVenda->setText(Valor4Insercao(m_dados.item.venda));
            EditVlUnit->setText(Valor4Insercao(ValorUnitarioItem(m_dados)));
        }
        AtualizarFinal();
    });
}

void TFormPVBalcaoBuscaProInsert::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The data is loaded only once; a later show event would otherwise overwrite what the seller
    // has typed.
    if (m_carregado) return;
    m_carregado = true;
    CarregarDadosDoItem();
}

// Loads the item, fills the fields, then applies the quantity discount. If loading fails, the
// assignment does not happen and the fields keep their content.
void TFormPVBalcaoBuscaProInsert::CarregarDadosDoItem()
{
    try {
        // The leading :: is needed: without it the name finds this method, which takes no
        // arguments, and the call does not compile.
        m_dados = ::CarregarDadosDoItem(m_ctx, m_produto.procod, m_produto.uvecod);
    } catch (const Excecao &erro) {
        MostrarMensagem(erro.mensagem(), tmAdvertencia);
        return;
    }
    ExibirFotoProduto(m_produto.proarqfoto);
    EditProCod->setText(QString::number(m_produto.procod));
    EditProDes->setText(m_produto.prodes);
    EditEmbDes->setText(m_produto.uvedes);
    EditUn->setText(m_produto.uveun);
    EditMaster->setText(QString::number(m_produto.proembmaster));
    EditEstoqueGerencial->setText(m_dados.linha.disponivel.paraTexto());
    EditEstoqueContabil->setText(m_dados.linha.estoqueLoja2.paraTexto());
    EditVlProduto->setText(Valor4Insercao(m_dados.item.precoProduto));
    EditPercDesc->setText(Valor4Insercao(m_dados.linha.percDesc));
    EditPercAum->setText(Valor4Insercao(m_dados.linha.percAum));
    EditPromocao->setText(QString::number(m_dados.linha.promocao));
    // A quantity already in the field is kept; only an empty one becomes 1.
    if (EditQtde->text().isEmpty()) EditQtde->setText(QStringLiteral("1"));
    m_dados.item.quantidade = EditQtde->text();
    MostrarValores();
    const QString aviso = AvisoTributacaoItem(m_dados);
    if (!aviso.isEmpty()) {
        // With a tax warning the loaded values stay visible, but the method ends here: the focus
        // is not moved, bbDescQtde stays disabled and no quantity discount is looked up.
        MostrarMensagem(aviso, tmAdvertencia);
        return;
    }
    EditPercDescAplicado->setFocus();
    bbDescQtde->setEnabled(!m_dados.faixas.empty());
    LocalizarDescQtde(m_dados, EditQtde->text());
    // Shown a second time because LocalizarDescQtde may have changed the discount and the price
    // for the starting quantity.
    MostrarValores();
}

void TFormPVBalcaoBuscaProInsert::MostrarValores()
{
    EditVlVenda->setText(Valor4Insercao(m_dados.item.venda));
    EditPercDescAplicado->setText(Valor4Insercao(m_dados.item.percAplicado));
    // A band of 0 means none and is shown as an empty field.
    EditDescQtdeCod->setText(m_dados.item.faixa > 0 ? QString::number(m_dados.item.faixa) : QString());
    EditVlUnit->setText(Valor4Insercao(ValorUnitarioItem(m_dados)));
    AtualizarFinal();
}

void TFormPVBalcaoBuscaProInsert::AtualizarFinal()
{
    // Without a product found there is nothing to calculate, and the final value is left as it
    // was. It also stays as it was when CalcularSTIPI fails.
    if (!m_dados.linha.encontrado) return;
    try {
        EditPviVlFinal->setText(CalcularSTIPI(m_dados).paraTextoBR(4));
    } catch (const Excecao &erro) {
        MostrarMensagem(erro.mensagem(), tmAdvertencia);
    }
}

// Starts by going back to the grey picture, so a missing or unreadable file cannot leave an
// earlier photo on screen. m_fotoCarregada becomes true only when a picture was really loaded.
void TFormPVBalcaoBuscaProInsert::ExibirFotoProduto(const QString &arquivo)
{
    m_fotoCarregada = false;
    ImgFotoProduto->setPixmap(SemFotoInsercao());
    if (arquivo.trimmed().isEmpty() || !QFileInfo::exists(arquivo)) return;
    QImage img(arquivo);
    if (img.isNull()) return;
    // The proportions are kept inside 160 by 120: a photo of 800 by 400 becomes 160 by 80.
    ImgFotoProduto->setPixmap(QPixmap::fromImage(img.scaled(ImgFotoProduto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_fotoCarregada = true;
}

// Reads the three fields once more, so m_incluir gets what is on screen at this moment. If no
// product was found nothing is included, yet the dialog still closes with accept.
void TFormPVBalcaoBuscaProInsert::Button1Click()
{
    if (m_dados.linha.encontrado && m_incluir) {
        m_dados.item.quantidade = EditQtde->text();
        m_dados.item.venda = TextoParaValor(EditVlVenda->text());
        m_dados.item.percAplicado = TextoParaValor(EditPercDescAplicado->text());
        m_incluir(m_dados);
    }
    accept();
}

bool TFormPVBalcaoBuscaProInsert::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // In the other two fields Enter moves the focus on, and losing the focus fires
            // editingFinished, which brings discount and price into agreement. Returning true
            // keeps QDialog from also handling Enter for a default button.
            if (objeto == EditQtde) Button1Click();
            else focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
