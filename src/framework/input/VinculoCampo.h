#pragma once
// Data-aware controls: a QLineEdit, QComboBox, QCheckBox, QDateEdit or QPlainTextEdit bound
// to a field through a data source. The control shows the current row's value, follows
// scrolling and field changes, is read-only while the dataset cannot take typing, and
// writes what the user types back into the field (putting the dataset into edit when the
// data source edits automatically). A value that the field refuses is shown through the
// application's exception display and the control goes back to the field's value.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;
class TCampo;
class TFonteDados;

class TVinculoCampo : public QObject {
    Q_OBJECT
public:
    TVinculoCampo(QWidget *controle, TFonteDados *fonte, QString nomeCampo);

    QWidget *controle() const { return m_controle; }
    TFonteDados *fonte() const { return m_fonte; }
    const QString &nomeCampo() const { return m_nomeCampo; }
    TCampo *campo() const;   // nullptr while the dataset has no such field

    // Check box: the values written when ticked and when not (default: True/False for a
    // logical field, "S"/"N" for any other).
    void definirValoresMarcacao(const QVariant &marcado, const QVariant &desmarcado);

    // Keeps the control read-only whatever the dataset's state (it stays enabled, so it can
    // still be scrolled and copied); false gives it back to the dataset's state.
    void definirSomenteLeitura(bool somenteLeitura);
    bool somenteLeituraForcada() const { return m_somenteLeituraForcada; }

    // Writes the control's pending text into the field (also done on leaving the control
    // and before every post). Raises when the field refuses the value.
    void gravarNoCampo();
    // Shows the field's value again.
    void carregar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void aoDigitar();
    void aoEscolher();
    void atualizarSomenteLeitura();
    QVariant valorDoControle() const;
    QVariant valorMarcacao(bool marcado) const;
    bool comecarEdicao();
    void gravarComAviso();

    QPointer<QWidget> m_controle;
    QPointer<TFonteDados> m_fonte;
    QString m_nomeCampo;
    QVariant m_marcado, m_desmarcado;
    bool m_carregando = false;
    bool m_pendente = false;   // typed but not yet written
    bool m_iniciandoEdicao = false;
    bool m_somenteLeitura = true;
    bool m_somenteLeituraForcada = false;
    int m_maximo = 32767;      // the edit's own limit when it was bound
};

// Binds a control to a field; the binding belongs to the control.
TVinculoCampo *VincularCampo(QWidget *controle, TFonteDados *fonte, const QString &nomeCampo);
// The binding of a control, when it has one.
TVinculoCampo *VinculoDoControle(QWidget *controle);
