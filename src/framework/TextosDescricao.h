#pragma once
// Texts of description controls (plain edits, labels, combo boxes, memos) and the memory
// of a group of them kept while a code edit is being changed.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

QString TextoControle(const QWidget *controle);
void DefinirTextoControle(QWidget *controle, const QString &texto);

// The description texts remembered by GuardarTextosDescricao.
inline QStringList TextosDescricaoGuardados;

// Mode "r" remembers the controls' texts, "p" puts them back (and forgets them), "l"
// forgets them; with no remembered code (CodigoMemorizado empty) the mode is "l".
void GuardarTextosDescricao(const QList<QWidget *> &controles, const QString &modo);
