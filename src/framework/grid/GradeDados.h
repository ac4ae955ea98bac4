#pragma once
// The dataset side of a grid bound with VincularGrade: its model, data source, dataset and
// the field of a column.
class QTableView;
class TCampo;
class TDataSet;
class TFonteDados;
class TModeloDataSet;

TModeloDataSet *ModeloDaGrade(const QTableView *grade);
TFonteDados *FonteDaGrade(const QTableView *grade);
TDataSet *DataSetDaGrade(const QTableView *grade);
// The field of a column (-1: the grid's selected column); nullptr when it shows none.
TCampo *CampoDaColunaGrade(const QTableView *grade, int coluna = -1);
// The grid's selected column, -1 when none.
int ColunaSelecionada(const QTableView *grade);
// A grid whose cells cannot be edited at all (no edit trigger).
bool GradeSomenteLeitura(const QTableView *grade);
