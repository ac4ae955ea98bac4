#pragma once
// The body of a register window: the title panel, the code panel and the labelled input
// rows. Controls bound to fields are recorded as the window is built and bound once its data
// source exists.
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TFonteDados;

class TPainelCadastro : public QWidget {
public:
    explicit TPainelCadastro(QWidget *pai = nullptr);

    QLabel *PanelTitulo = nullptr;
    QLabel *PanelCodigo = nullptr;

    // A row: the label and the controls side by side.
    void adicionarLinha(const QString &rotulo, const QList<QWidget *> &controles);
    // A data-aware edit of the field (at most maximo characters when given), in its row with
    // the extra controls (list button, description).
    QLineEdit *adicionarCampo(const QString &nome, const QString &rotulo, const QString &campo, int maximo = 0,
                              const QList<QWidget *> &extras = {});
    // Moves the rows of the controls (already added, in their order) into a captioned box
    // that takes the first row's place.
    QGroupBox *agruparLinhas(const QString &nome, const QString &legenda, const QList<QWidget *> &controles);
    // Any control bound to a field (memo, combo box, check box).
    QWidget *vincular(QWidget *controle, const QString &campo);
    // A list button ("..."), disabled and out of the tab order.
    QToolButton *criarBotaoLista(const QString &nome, const QString &dica);
    // A read-only description edit out of the tab order.
    QLineEdit *criarDescricao(const QString &nome);

    // Binds every recorded control to its field (now and for controls added later).
    void definirFonte(TFonteDados *fonte);

private:
    QFormLayout *m_campos = nullptr;
    QPointer<TFonteDados> m_fonte;
    std::vector<std::pair<QPointer<QWidget>, QString>> m_vinculos;
};
