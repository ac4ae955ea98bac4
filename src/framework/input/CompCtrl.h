#pragma once
// The input behaviour of one control: highlighted while it has the focus, and for edits a
// key filter made of the behaviours switched on (a decimal value with the Brazilian comma,
// digits only, capitals without accents, letters only). The object belongs to the control.
//
//     TCompCtrl::Create(DBEdit13)->SomenteNumeros();
//     TCompCtrl::Create(DBEdit1)->MaiusculasSemAcento();
#include <QObject>
#include <QPointer>
#include <QWidget>

class TCompCtrl : public QObject {
public:
    // Edits, combo boxes, memos and date editors get the highlight on entry and the normal
    // look on exit, unless the window already gave them an enter or exit routine.
    static TCompCtrl *Create(QWidget *controle);

    // Each switches its behaviour on; an edit without a key routine of its own gets the
    // object's. Other controls keep their keys.
    // An amount edit also selects its whole text when a click gives it the focus, so what is
    // typed replaces the value shown (a click after "0,00", 150 gives 150, never "0,00150");
    // with casas > 0 a digit beyond that many decimals is refused: the value typed is one that
    // rounding to the field's decimals leaves as it is (0,0015 never becomes 0,00 unsaid).
    TCompCtrl *SomenteValorDecimal(int casas = 0);
    TCompCtrl *SomenteNumeros();
    TCompCtrl *MaiusculasSemAcento();
    TCompCtrl *SomenteLetras();

    QWidget *controle() const { return m_controle.data(); }
    bool valorDecimal() const { return m_valorDecimal; }
    int casasDecimais() const { return m_casas; }
    bool somenteNumeros() const { return m_somenteNumeros; }
    bool maiusculasSemAcento() const { return m_maiusculasSemAcento; }
    bool somenteLetras() const { return m_somenteLetras; }

    // The filter of the behaviours switched on, in the order decimal value, digits,
    // capitals without accents, letters. Control keys other than Backspace and Enter (Esc,
    // Tab, Ctrl shortcuts) pass untouched.
    void filtrarTecla(QChar &tecla) const;

private:
    explicit TCompCtrl(QWidget *controle);
    TCompCtrl *ligar(bool &comportamento);

    QPointer<QWidget> m_controle;
    bool m_valorDecimal = false;
    bool m_somenteNumeros = false;
    bool m_maiusculasSemAcento = false;
    bool m_somenteLetras = false;
    bool m_teclaInstalada = false;
    int m_casas = 0;
};

// The amount edit selects its whole text when a click gives it the focus (SomenteValorDecimal
// does it; a window whose amount keeps its own key routine may ask for it alone).
void SelecionarTudoAoClicar(class QLineEdit *edit);
bool SelecionaTudoAoClicar(const class QLineEdit *edit);
// Any edit does the same while it shows an amount ("0,00", "1.234,56"): TFormBase gives this to
// every line edit of the program (ComportamentoEntrada.h), so a click after a value shown and
// the digits typed replace it in every window.
void SelecionarValorAoClicar(class QLineEdit *edit);
bool SelecionaValorAoClicar(const class QLineEdit *edit);
