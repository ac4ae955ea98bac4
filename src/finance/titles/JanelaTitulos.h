#pragma once
// What the title windows build alike: the heading panel, the toolbar buttons found by object
// name, and the code and description edits.
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class QBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

// The heading panel ("PanelTitulo") added to the layout.
QLabel *CabecalhoJanelaTitulos(QWidget *pai, QBoxLayout *layout, const QString &texto);
// A toolbar button named nome (caption texto, UTF-8) added to the toolbar row.
QPushButton *BotaoJanelaTitulos(QWidget *pai, QBoxLayout *barra, const char *nome, const char *texto);
// A line edit named nome; read-only for descriptions.
QLineEdit *EditJanelaTitulos(const QString &nome, QWidget *pai, bool somenteLeitura = false);

// The emission date of a title being inserted: leaving it, or one of the header fields beside
// it, with a changed value while the emission is later than the launch date warns "A data de
// emissão não pode ser posterior à data atual." and puts the focus back on the emission.
void VigiarDataEmissaoTitulo(QDateEdit *emissao, const QList<QLineEdit *> &vizinhos, std::function<bool()> inserindo,
                             std::function<QDate()> lancamento);

// Enter (either key) in the control runs acao instead of moving on (the competence date adds
// the instalment typed, the apportionment's observation its row).
void AoTeclarEnterTitulo(QWidget *controle, std::function<void()> acao);

// The apportionment grid of a title: Esc while one of its cells is typed asks "Deseja realmente
// cancelar a alteração no rateio?" first; anything but Yes keeps the typing.
void PerguntarEscRateioTitulo(QTableWidget *grade);
