/*
 * Builds the payment-plan screen on top of TFormCRUDModulo, with TDMPlpg as its data module. The
 * constructor creates the controls inside Painel, binds each to a column of plpg, restricts what
 * may be typed in some of them, and then sets the deletion, search and listing queries. FormCreate
 * runs later and makes the instalment count read-only.
 */
#include "registers/parties/simple/FormPlpg.h"

#include "framework/input/CompCtrl.h"
#include "framework/crud/PainelCadastro.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/input/VinculoCampo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
// The position decides the column number: entry 0 belongs to column 1 and entry 9 to column 10.
// The loop that fills DBComboCol counts to a fixed 10, so both must change together.
const char *const kColunasPrazos[] = {"A Vista", "07 Dias", "14 Dias", "21 Dias", "28 Dias", "35 Dias", "42 Dias", "49 Dias", "56 Dias", "63 Dias"};

// Creates a check box and binds it to a field, but does not place it in a row; the caller does
// that, which lets three of them share one line. The panel is the Qt parent and so deletes the
// box.
QCheckBox *marcacao(TPainelCadastro *painel, const QString &nome, const QString &texto, const QString &campo)
{
    auto *c = new QCheckBox(texto, painel);
    c->setObjectName(nome);
    painel->vincular(c, campo);
    return c;
}
} // namespace

TFormPlpg::TFormPlpg(QWidget *pai) : TFormCRUDModulo(QStringLiteral("formpp"), pai)
{
    setObjectName(QStringLiteral("FormPlpg"));
    setWindowTitle(QStringLiteral("Manutenção de Planos de Pagamento"));
    definirTitulo(QStringLiteral("PLANO DE PAGAMENTO [V16.09.15.01]"));

    DBEditDes = Painel->adicionarCampo(QStringLiteral("DBEditDes"), QStringLiteral("Descrição"), QStringLiteral("plpgdes"), 254);
    DBEditCondicao = Painel->adicionarCampo(QStringLiteral("DBEditCondicao"), QStringLiteral("Condições (Parcelas)"), QStringLiteral("plpgcondicao"), 254);
    DBEditNumParc = Painel->adicionarCampo(QStringLiteral("DBEditNumParc"), QStringLiteral("Número Parc."), QStringLiteral("plpgnumparc"), 4);
    DBEditPzMedio = Painel->adicionarCampo(QStringLiteral("DBEditPzMedio"), QStringLiteral("Prazo médio"), QStringLiteral("plpgpzmedio"), 4);

    DBComboCol = new QComboBox(Painel);
    DBComboCol->setObjectName(QStringLiteral("DBComboCol"));
    // The item data is the column number, one above the index: i = 3 gives the text "4 para prazo
    // médio 21 Dias" with data 4.
    for (int i = 0; i < 10; ++i)
        DBComboCol->addItem(QStringLiteral("%1 para prazo médio %2").arg(i + 1).arg(QString::fromUtf8(kColunasPrazos[i])), i + 1);
    Painel->vincular(DBComboCol, QStringLiteral("plpgcol"));
    Painel->adicionarLinha(QStringLiteral("Coluna"), {DBComboCol});

    DBComboTipo = new QComboBox(Painel);
    DBComboTipo->setObjectName(QStringLiteral("DBComboTipo"));
    // The one-letter item data is independent of the caption, so a caption can be reworded without
    // touching the codes.
    DBComboTipo->addItem(QStringLiteral("Principal"), QStringLiteral("P"));
    DBComboTipo->addItem(QStringLiteral("Derivado"), QStringLiteral("D"));
    DBComboTipo->addItem(QStringLiteral("Especial"), QStringLiteral("E"));
    Painel->vincular(DBComboTipo, QStringLiteral("plpgtipo"));
    Painel->adicionarLinha(QStringLiteral("Tipo"), {DBComboTipo});

    DBEditPercFin = Painel->adicionarCampo(QStringLiteral("DBEditPercFin"), QStringLiteral("%Fin."), QStringLiteral("plpgpercfin"), 12);
    DBCheckDisp = marcacao(Painel, QStringLiteral("DBCheckDisp"), QStringLiteral("Disponível"), QStringLiteral("plpgdisp"));
    DBCheckNegociado = marcacao(Painel, QStringLiteral("DBCheckNegociado"), QStringLiteral("Negociado"), QStringLiteral("plpgnegociado"));
    DBCheckDispFV = marcacao(Painel, QStringLiteral("DBCheckDispFV"), QStringLiteral("Força de Vendas"), QStringLiteral("plpgdispfv"));
    Painel->adicionarLinha(QString(), {DBCheckDisp, DBCheckNegociado, DBCheckDispFV});

    auto *legenda = new QLabel(Painel);
    legenda->setObjectName(QStringLiteral("LabelTipos"));
    legenda->setWordWrap(true);
    legenda->setText(QStringLiteral("- Planos de Pagamento Principais:\nA Vista, 07 Dias, 14 Dias, 21 Dias, 28 Dias, 35 Dias, 42 Dias, 49 Dias, 56 Dias e 63 Dias.\n"
                                    "- Os derivados, são os planos contendo mais de 1 parcela.\n"
                                    "- Os planos especiais são os utilizados no ambiente dados gerenciais do cliente."));
    Painel->adicionarLinha(QString(), {legenda});

    TCompCtrl::Create(DBEditDes);
    TCompCtrl::Create(DBEditCondicao);
    TCompCtrl::Create(DBEditPzMedio)->SomenteNumeros();
    TCompCtrl::Create(DBEditPercFin)->SomenteValorDecimal();
    // the days and their separator; the control keys keep their meaning
    InstalarRotinaTecla(DBEditCondicao, [](QChar &tecla) {
        // Control characters other than these two leave here unchanged, for instance 0x03; the
        // next test would clear them, so this one has to come first.
        if (tecla.unicode() < 0x20 && tecla != QChar(Tecla::Retrocesso) && tecla != QChar(Tecla::Enter)) return;
        // Typing 30;60;90 passes whole, while a space, a comma or a letter is replaced by a null
        // character. Space is 0x20 and therefore is not caught by the control-character test
        // above.
        if (!(tecla == QChar(Tecla::Retrocesso) || tecla == QChar(Tecla::Enter) || tecla == u';' || (tecla >= u'0' && tecla <= u'9')))
            tecla = QChar();
    });

    ConfigurarExclusao(QStringLiteral("plpgdes"), QStringLiteral("o Plano de Pagamento"));
    ConfigurarBusca(QStringLiteral("select plpgcod,plpgdes from plpg where plpgdes like :0 order by plpgdes"), QStringLiteral("plpgdes"));
    ConfigurarListagem(QStringLiteral("Condições de Pagamento"), QStringLiteral("select plpgcod,plpgdes from plpg order by plpgdes"));
}

void TFormPlpg::FormCreate(QObject *sender)
{
    // The base step runs first, and the read-only state is set on the binding afterwards.
    TFormCRUDModulo::FormCreate(sender);
    // The restriction goes on the field's binding rather than on the line edit itself; if no
    // binding is found, nothing is changed.
    if (TVinculoCampo *v = VinculoDoControle(DBEditNumParc)) v->definirSomenteLeitura(true);
}
