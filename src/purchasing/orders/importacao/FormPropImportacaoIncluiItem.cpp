/*
 * Runs a dialog that gathers the product, packaging, tax codes and clearance data of one imported
 * item. The constructor builds the fields and lookups and seeds the clearance data from the
 * TDeclaracao it receives. A changed product code, noticed when EditProCod loses the focus, or a
 * row picked in the product list leads to SairProduto, which fills the packaging and then loads
 * the matching item of ItensProposta or suggests tax codes. Confirmar checks the fields on OK, and
 * declaracao() hands the clearance data back.
 */
#include "purchasing/orders/importacao/FormPropImportacaoIncluiItem.h"

#include "purchasing/orders/importacao/ItensPropostaImportacao.h"

#include "framework/core/Aplicacao.h"
#include "framework/forms/Mensagem.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/text/TextoParaValor.h"

#include <QEvent>
#include <QKeyEvent>

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// The combo's entries and the indexOf searches use this same list, so a position found here is
// also the combo's index. A code that is not in it gives -1, which leaves the combo without a
// selection.
const QStringList &UFsDesembaraco()
{
    static const QStringList l{QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
                               QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
                               QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PR"), QStringLiteral("PB"),
                               QStringLiteral("PA"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
                               QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SE"),
                               QStringLiteral("SP"), QStringLiteral("TO")};
    return l;
}

TFormPropImportacaoIncluiItem::TFormPropImportacaoIncluiItem(int fornecedor, int empresa, const TDeclaracao &declaracao, QWidget *pai)
    : QDialog(pai), m_fornecedor(fornecedor), m_empresa(empresa)
{
    setObjectName(QStringLiteral("FormPropImportacaoIncluiItem"));
    setWindowTitle(QStringLiteral("INCLUIR ITEM IMPORTADO [v17.06.06.01]"));
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    v->addLayout(f);
    auto edit = [this](const QString &nome, int maximo = 0, bool leitura = false) {
        auto *e = new QLineEdit(this);
        e->setObjectName(nome);
        if (maximo > 0) e->setMaxLength(maximo);
        e->setReadOnly(leitura);
        return e;
    };
    EditProCod = edit(QStringLiteral("EditProCod"));
    bbPro = new QPushButton(QStringLiteral("Pro."), this);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbseta = new QPushButton(QStringLiteral(">"), this);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    EditProDes = edit(QStringLiteral("EditProDes"), 0, true);
    EditUveDes = edit(QStringLiteral("EditUveDes"), 0, true);
    EditUveUn = edit(QStringLiteral("EditUveUn"), 0, true);
    EditUveCod = edit(QStringLiteral("EditUveCod"));
    EditProRef = edit(QStringLiteral("EditProRef"));
    // The packaging code and the reference live in hidden edits that SairProduto fills; Confirmar
    // refuses the item while the packaging code is not above zero.
    EditUveCod->hide();
    EditProRef->hide();
    auto *pro = new QHBoxLayout;
    pro->addWidget(bbPro);
    pro->addWidget(bbseta);
    for (QLineEdit *e : {EditProCod, EditProDes, EditUveDes, EditUveUn}) pro->addWidget(e);
    f->addRow(QStringLiteral("Produto"), pro);
    EditMult = edit(QStringLiteral("EditMult"));
    EditMult->setText(QStringLiteral("1"));
    f->addRow(QStringLiteral("Mult."), EditMult);
    // code fields with their list buttons
    auto comLista = [this, f](QLineEdit *e, const QString &rotulo, const QString &botao) {
        auto *b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(botao);
        auto *h = new QHBoxLayout;
        h->addWidget(e);
        h->addWidget(b);
        f->addRow(rotulo, h);
        return b;
    };
    EditCFOP = edit(QStringLiteral("EditCFOP"), 4);
    auto *btnCFOP = comLista(EditCFOP, QStringLiteral("CFOP"), QStringLiteral("BtnCFOP"));
    EditCST = edit(QStringLiteral("EditCST"), 3);
    auto *btnCST = comLista(EditCST, QStringLiteral("CST ICMS"), QStringLiteral("BtnCST"));
    EditCSTIPI = edit(QStringLiteral("EditCSTIPI"), 3);
    auto *btnIPI = comLista(EditCSTIPI, QStringLiteral("CST IPI"), QStringLiteral("BtnCSTIPI"));
    EditCSTPisCofins = edit(QStringLiteral("EditCSTPisCofins"), 3);
    auto *btnPis = comLista(EditCSTPisCofins, QStringLiteral("CST Pis/Cofins"), QStringLiteral("BtnCSTPisCofins"));
    // the CFOP's origin letter follows the states of supplier and company, bound after the code
    const QString uf = QStringLiteral("select munufsigla from mun join par on parcod=:0 and parmuncod=muncod");
    // Worked out once, since supplier and company stay fixed for the life of the dialog.
    const QString origem = OrigemCFOPProposta(ValorTexto(SelecionarValor(uf, fornecedor)), ValorTexto(SelecionarValor(uf, empresa)));
    auto *cfop = VincularLookupCodigo(
        EditCFOP, btnCFOP,
        QStringLiteral("select cfopcod as \"Código\" from cfop where cfopcod = :0 and cfopnat='E' and cfoporig= :1"),
        QStringLiteral("select cfopcod as \"Código\",cast(cfopdes as varchar(200)) as \"Descrição\" from cfop where "
                       "cast(cfopcod as varchar(254)) like :0 and cfopnat='E' and cfoporig= :1 order by cfopcod"),
        {});
    cfop->ParametrosAdicionais = {origem};
    auto *cst = VincularLookupCodigo(EditCST, btnCST, QStringLiteral("select cstcod from cst where cstcod=:0"),
                                     QStringLiteral("select cstcod as CST,csttributacao AS DESCRICAO,cstorigem AS ORIGEM from cst "
                                                    "where cast(cstorigem as varchar(254)) like :0 order by csttributacao"),
                                     {});
    cst->SomenteNumeros = false;
    auto *ipi = VincularLookupCodigo(EditCSTIPI, btnIPI, kSqlDescricaoCstIpiImp, kSqlListaCstIpiImp, {});
    ipi->SomenteNumeros = false;
    auto *pis = VincularLookupCodigo(EditCSTPisCofins, btnPis, kSqlDescricaoCstPisCofinsImp, kSqlListaCstPisCofinsImp, {});
    pis->SomenteNumeros = false;
    pis->ParametrosAdicionais = {empresa};
    EditCodExport = edit(QStringLiteral("EditCodExport"));
    f->addRow(QStringLiteral("Cod. Export."), EditCodExport);
    ComboUF = new QComboBox(this);
    ComboUF->setObjectName(QStringLiteral("ComboUF"));
    ComboUF->addItems(UFsDesembaraco());
    ComboUF->setCurrentIndex(int(UFsDesembaraco().indexOf(declaracao.uf)));
    f->addRow(QStringLiteral("UF"), ComboUF);
    EditLocal = edit(QStringLiteral("EditLocal"));
    f->addRow(QStringLiteral("Local"), EditLocal);
    EditData = edit(QStringLiteral("EditData"), 10);
    // The mask is set before the text arrives below, so a date such as "15/03/2024" falls into its
    // places.
    EditData->setInputMask(QStringLiteral("99/99/9999;_"));
    f->addRow(QStringLiteral("Data"), EditData);
    EditCodExport->setText(declaracao.exportador);
    EditLocal->setText(declaracao.local);
    EditData->setText(declaracao.data);
    auto *b = new QHBoxLayout;
    bbOK = new QPushButton(QStringLiteral("&OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    bbOK->setAutoDefault(false);   // Enter moves on (keyPressEvent); OK only by its click
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    bbCancelar->setAutoDefault(false);
    b->addWidget(bbOK);
    b->addWidget(bbCancelar);
    v->addLayout(b);
    connect(bbOK, &QPushButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (Confirmar()) accept();
        });
    });
    connect(bbCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bbPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbProClick(); }); });
    connect(bbseta, &QPushButton::clicked, this, [this] { bbsetaClick(); });
    // typed letters become capitals without accents
    for (QLineEdit *e : {EditCodExport, EditLocal, EditData, EditMult}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    EditProCod->installEventFilter(this);
    DefinirModo(ModoBuscaProduto::Produto);
}

// Keeps m_modo, the caption of bbPro and the digit check in step. The validator is a child of
// EditProCod, as setValidator takes no ownership; its pattern also accepts an empty text, and
// nullptr lifts the check in the other modes.
void TFormPropImportacaoIncluiItem::DefinirModo(ModoBuscaProduto modo)
{
    m_modo = modo;
    bbPro->setText(LegendaModoBusca(modo));
    // in "Pro." only digits are typed
    EditProCod->setValidator(modo == ModoBuscaProduto::Produto
                                 ? new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditProCod)
                                 : nullptr);
}

// Empties the product fields and the remembered code together: the empty edit then equals
// m_codigoAoEntrar, and leaving it starts no lookup. Multiplier, tax and clearance fields stay.
void TFormPropImportacaoIncluiItem::limparProduto()
{
    for (QLineEdit *e : {EditProCod, EditProDes, EditUveDes, EditUveUn, EditUveCod, EditProRef}) e->clear();
    m_codigoAoEntrar.clear();
}

void TFormPropImportacaoIncluiItem::bbProClick()
{
    const TListaProdutos l = SqlListaProdutosFornecedor(m_fornecedor, m_empresa);
    if (!PesquisarCodigoSemFonte({EditProCod, EditUveCod}, {}, l.sql, true, true, true, l.parametros)) return;
    const ModoBuscaProduto modo = m_modo;
    // In another mode SairProduto would clear the packaging code just picked and resolve the
    // product code under that mode. The user's mode is put back afterwards, also when SairProduto
    // throws; caption and validator never change, as DefinirModo is not involved.
    m_modo = ModoBuscaProduto::Produto;   // the list gives the product's code
    m_codigoAoEntrar.clear();
    try {
        SairProduto();
    } catch (...) {
        m_modo = modo;
        throw;
    }
    m_modo = modo;
}

// QDialog answers Enter by clicking a default button, and the product and list buttons keep Qt's
// autoDefault. Both Enter keys are therefore handled and accepted here without reaching the base
// class.
void TFormPropImportacaoIncluiItem::keyPressEvent(QKeyEvent *evento)
{
    // an edit leaves Enter to the dialog: it moves to the next control, as in every window
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        QChar tecla(Tecla::Enter);
        TratarTeclaEnterForm(this, tecla);
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Decides when a typed product is resolved. The text at FocusIn is remembered and compared at
// FocusOut: in with "12" and out with "12" does nothing, out with "15" runs SairProduto. Focus
// events still go on to the base class.
bool TFormPropImportacaoIncluiItem::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EditProCod) {
        if (evento->type() == QEvent::FocusIn) {
            m_codigoAoEntrar = EditProCod->text();
        } else if (evento->type() == QEvent::FocusOut) {
            if (EditProCod->text() != m_codigoAoEntrar) ExecutarTratandoExcecao([this] { SairProduto(); });
        } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
            ExecutarTratandoExcecao([this] { bbProClick(); });
            // Consumes the space, so it opens the list without being typed into the code.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

// Finds the product first, then its packaging, then the data of the pair, as each step needs the
// codes of the one before. A text that resolves to nothing empties the product fields.
void TFormPropImportacaoIncluiItem::SairProduto()
{
    if (m_modo != ModoBuscaProduto::Produto || EditUveCod->text().toInt() <= 0) EditUveCod->clear();
    const auto r = ResolverProdutoDigitado(m_modo, EditProCod->text(), m_fornecedor, m_empresa);
    if (!r) {
        limparProduto();
        return;
    }
    EditProCod->setText(QString::number(r->produto));
    // Stored before a list or message can take the focus: a FocusOut in the meantime finds the
    // text unchanged and does not start this method again.
    m_codigoAoEntrar = EditProCod->text();
    if (r->embalagem > 0) {
        EditUveCod->setText(QString::number(r->embalagem));
    } else if (EditUveCod->text().toInt() <= 0) {
        // several packagings for entries: the user picks one
        const TListaProdutos l = SqlListaEmbalagensProduto(r->produto, m_fornecedor, m_empresa);
        // Loose edits receive the pick, so the dialog's packaging field changes after a valid
        // choice. codigo is not read afterwards, as the product is already known.
        QLineEdit codigo, embalagem;
        if (!PesquisarCodigoSemFonte({&codigo, &embalagem}, {}, l.sql, true, true, true, l.parametros) || embalagem.text().toInt() <= 0) {
            limparProduto();
            return;
        }
        EditUveCod->setText(embalagem.text());
    }
    const auto info = LerInfoProduto(r->produto, EditUveCod->text().toInt(), m_fornecedor, m_empresa);
    EditProDes->setText(r->descricao);
    if (!info) return;
    EditUveDes->setText(info->descricaoEmbalagem);
    EditUveUn->setText(info->unidade);
    EditProRef->setText(info->referencia);
    // Confirmar refuses a zero multiplier, so in that case the value already in the field stays.
    if (!info->multiplicador.ehZero()) EditMult->setText(info->multiplicador.paraTexto());
    ItemExistente = posicaoItemExistente(r->produto);
    if (ItemExistente >= 0) {
        if (MostrarMensagem(QStringLiteral("produto já inserido, deseja alterar?"), tmConfirmacao) != mrYes) {
            // A refusal goes back to "new item" and empties the product for another code; the tax
            // and clearance fields keep their values.
            ItemExistente = -1;
            for (QLineEdit *e : {EditProCod, EditProDes, EditProRef, EditMult, EditUveDes, EditUveUn, EditUveCod}) e->clear();
            m_codigoAoEntrar.clear();
            return;
        }
        carregarItemExistente(ItemExistente);
        return;
    }
    sugerirTributacao(r->produto, info->embalagem);
}

// Asks by product alone; the packaging plays no part. An override that looks in another list needs
// its own carregarItemExistente, which reads ItensProposta by this position.
int TFormPropImportacaoIncluiItem::posicaoItemExistente(int produto) const { return PosicaoItemDoProduto(ItensProposta, produto); }

// Overwrites the tax and clearance fields, even with an empty text when the item lacks the column,
// whereas sugerirTributacao fills gaps. posicao must be a valid index, as QList::at requires;
// SairProduto passes 0 or more.
void TFormPropImportacaoIncluiItem::carregarItemExistente(int posicao)
{
    const TItemPropostaImportacao &i = ItensProposta.at(posicao);
    const auto v = [&i](const char *c) { return ValorTexto(i.valores.value(QString::fromLatin1(c))).trimmed(); };
    EditCST->setText(v("piicstcod"));
    // A CFOP of 0 becomes an empty field, so Confirmar asks for it instead of accepting "0".
    const int cfop = ValorInteiro(i.valores.value(QStringLiteral("piicfopcod")));
    EditCFOP->setText(cfop > 0 ? QString::number(cfop) : QString());
    EditCSTIPI->setText(v("piicstipicod"));
    EditCSTPisCofins->setText(v("piicstpiscofinscod"));
    EditCodExport->setText(v("piiimpcodexportador"));
    ComboUF->setCurrentIndex(int(UFsDesembaraco().indexOf(v("piiimpufdesembaraco"))));
    EditLocal->setText(v("piiimplocaldesembaraco"));
    // Written in the mask's form, 2024-03-05 becomes 05/03/2024; a missing or invalid date empties
    // the field.
    const QDate data = i.valores.value(QStringLiteral("piiimpdtdesembaraco")).toDate();
    EditData->setText(data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// A CFOP or CST already in its field wins over the last import. When no earlier import is found,
// both stay as they are.
void TFormPropImportacaoIncluiItem::sugerirTributacao(int produto, int embalagem)
{
    if (const auto fiscal = FiscalDaUltimaImportacao(produto, embalagem, m_fornecedor, m_empresa)) {
        if (EditCFOP->text().isEmpty() && fiscal->cfop > 0) EditCFOP->setText(QString::number(fiscal->cfop));
        if (EditCST->text().isEmpty()) EditCST->setText(fiscal->cst);
    }
}

bool TFormPropImportacaoIncluiItem::Confirmar()
{
    // Moves the focus before showing the message, so the cursor waits in the right field when the
    // message closes. Its false doubles as the result of Confirmar, which ends at the first
    // failing check.
    auto recusar = [](QWidget *campo, const QString &m) {
        campo->setFocus();
        MostrarMensagem(m, tmAdvertencia);
        return false;
    };
    if (EditProCod->text().toInt() <= 0) return recusar(EditProCod, QStringLiteral("Informe o Produto"));
    // The packaging edit is hidden, so the focus goes to the product code, from which the
    // packaging is found.
    if (EditUveCod->text().toInt() <= 0) return recusar(EditProCod, QStringLiteral("Informe a Embalagem"));
    if (EditMult->text().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() <= 0)
        return recusar(EditMult, QStringLiteral("Informe o Multiplicador"));
    if (EditCST->text().trimmed().isEmpty()) return recusar(EditCST, QStringLiteral("Informe a CST de ICMS"));
    if (EditCFOP->text().trimmed().isEmpty()) return recusar(EditCFOP, QStringLiteral("Informe o CFOP"));
    if (EditCSTIPI->text().trimmed().isEmpty()) return recusar(EditCSTIPI, QStringLiteral("Informe a CST de IPI"));
    if (EditCSTPisCofins->text().trimmed().isEmpty()) return recusar(EditCSTPisCofins, QStringLiteral("Informe a CST de Pis/Cofins"));
    if (EditCodExport->text().trimmed().isEmpty()) return recusar(EditCodExport, QStringLiteral("Informe o Código da Exportação"));
    if (ComboUF->currentIndex() < 0) return recusar(ComboUF, QStringLiteral("Informe a UF de desembaraço aduaneiro"));
    if (EditLocal->text().trimmed().isEmpty()) return recusar(EditLocal, QStringLiteral("Informe o Local de desembaraço aduaneiro"));
    // An untouched mask reads as "//", which leaves nothing once the bars are removed.
    const QString digitos = EditData->text().remove(QLatin1Char('/')).remove(QLatin1Char('_')).trimmed();
    if (digitos.isEmpty()) return recusar(EditData, QStringLiteral("Informe a Data de desembaraço aduaneiro"));
    Confirmado = true;
    return true;
}

TDeclaracao TFormPropImportacaoIncluiItem::declaracao() const
{
    // The order follows the fields of TDeclaracao. Number and registration date stay empty, as
    // this dialog has no field for them, and the date is the masked text.
    return {EditCodExport->text(), ComboUF->currentText(), EditLocal->text(), EditData->text(), {}, {}};
}
