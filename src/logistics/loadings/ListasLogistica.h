#pragma once
// The list buttons and statements of the code boxes of the loading windows: vehicle, carrier
// (active "TR" supplier), driver (active party in `mot`) and municipality. The list statements
// take ":0" the typed pattern, the code column first.
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

QString SQLListaVeiculo();
QString SQLListaTransportadora();
QString SQLListaMotorista();
// The municipalities, of the state when one is given (bound as ":1").
QString SQLListaMunicipio(bool porUF);

// A "..." button beside the code box: the list (its parameters bound after the pattern);
// the chosen code goes into the box, which then describes itself (editingFinished).
QToolButton *BotaoListaCodigo(QWidget *pai, QLineEdit *codigo, const QString &nome, std::function<QString()> sql,
                              std::function<QVariantList()> parametros = {});

// Leaving the code box fills the label from the describe statement (":0" the code, its
// columns joined by "  "); an empty or unknown code empties it.
// Further parameters are bound after the code (":1" ...).
void LigarDescricaoCodigo(QLineEdit *codigo, QLabel *descricao, const QString &sqlDescricao,
                          std::function<QVariantList()> parametros = {});
